// The login, time-out and About dialogs, and the message texts' line breaks.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/message_box.h"
#include "app/sound_player.h"
#include "app/timeout_dlg.h"
#include "base/qt/dog_animation.h"
#include "gui_test_support.h"
#include "saveto/qt/save_to_hooks.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/history_dlg.h"
#include "settings/qt/options_dlg.h"

using namespace brivv;

using brivv::test::WhenOpen;

// Most tests open a dialog modally through its Show function or exec, and act on it from a
// WhenOpen callback that fires once the dialog is the active modal widget. The checks after the
// call then see what the call returned and what the callback recorded.
class TstDialogs : public QObject {
  Q_OBJECT

 private slots:
  // Checks the login dialog's captions, its hidden password entry and that OK is the default
  // button. The realm is shown with the quotes it was given.
  void loginDialogLooks() {
    TAuthenticateDlg dlg;
    dlg.SetQuestion(QStringLiteral("\"Members\""), QStringLiteral("example.org"));
    QCOMPARE(dlg.windowTitle(), QString("Login"));
    QCOMPARE(dlg.HostLabel->text(), QString("Host: example.org"));
    QCOMPARE(dlg.RealmLabel->text(), QString("Realm: \"Members\""));
    QCOMPARE(dlg.PasswordEdit->echoMode(), QLineEdit::Password);
    QVERIFY(dlg.findChild<QLabel*>("Label1")->text() == "Enter Username and Password for:");
    auto* ok = dlg.findChild<QPushButton*>("OKBtn");
    auto* cancel = dlg.findChild<QPushButton*>("CancelBtn");
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QString("&Cancel"));
  }

  // Each row gives the typed texts, which button is pressed, and the bytes expected back in the
  // caller's strings.
  void loginCutsTo50And30OnOk_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("wantUser");
    QTest::addColumn<QByteArray>("wantPassword");
    const QString u60 = QString(60, 'u');
    const QString p40 = QString(40, 'p');
    // On OK, 60 'u' become 50 bytes and 40 'p' become 30.
    QTest::newRow("60 and 40 characters are cut on OK")
        << u60 << p40 << true << QByteArray(50, 'u') << QByteArray(30, 'p');
    QTest::newRow("short texts stay") << "ann"
                                      << "pw" << true << QByteArray("ann") << QByteArray("pw");
    // On Cancel, the caller's strings keep "given" and "secret", whatever was typed.
    QTest::newRow("cancel leaves the given texts")
        << u60 << p40 << false << QByteArray("given") << QByteArray("secret");
    // 49 ASCII letters and a two-byte letter: the letter does not fit into 50 bytes whole.
    QTest::newRow("a character is never split") << QString(49, 'a') + QString::fromUtf8("é") << "x"
                                                << true << QByteArray(49, 'a') << QByteArray("x");
  }
  // The callback first checks that the dialog shows the caller's user name, then types the row's
  // texts and presses OK or Cancel. ShowLoginDialog blocks in the modal loop until then.
  void loginCutsTo50And30OnOk() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    QFETCH(QByteArray, wantUser);
    QFETCH(QByteArray, wantPassword);
    // Captures by value because the callback runs later, from the timer, inside ShowLoginDialog's
    // loop, after the QFETCH locals could no longer be relied on by reference.
    WhenOpen<TAuthenticateDlg>([=](TAuthenticateDlg* dlg) {
      QCOMPARE(dlg->UsernameEdit->text(), QString("given"));
      dlg->UsernameEdit->setText(user);
      dlg->PasswordEdit->setText(password);
      dlg->findChild<QPushButton*>(ok ? "OKBtn" : "CancelBtn")->click();
    });
    std::string userName = "given";
    std::string pass = "secret";
    // userName and pass go both ways: they prefill the dialog and receive the cut texts on OK.
    const TModalResult r = ShowLoginDialog(nullptr, "\"R\"", "host", userName, pass);
    QCOMPARE(r, ok ? mrOk : mrCancel);
    QCOMPARE(QByteArray::fromStdString(userName), wantUser);
    QCOMPARE(QByteArray::fromStdString(pass), wantPassword);
  }

  // Drives the countdown by calling the tick directly instead of waiting. After Start(15), 14
  // ticks show 14 down to 1 seconds with the dialog still open, and the 15th tick shows 0 and
  // finishes the dialog with Ignore.
  void timeoutDialogCountsDownToSkip() {
    TTimeoutDlg dlg;
    QCOMPARE(dlg.windowTitle(), QString("Error"));
    QCOMPARE(dlg.Label1->text(), QString("Brivv! has timeout waiting for the server to respond."));
    QCOMPARE(dlg.Button1->text(), QString("&Retry"));
    QCOMPARE(dlg.Button3->text(), QString("&Abort"));
    QCOMPARE(dlg.Timer1->interval(), 1000);
    QVERIFY(dlg.IgnoreBtn->isDefault());
    // Before the dialog is shown, either its laid-out width or its minimum width may carry the 105
    // pixels.
    QVERIFY(dlg.IgnoreBtn->width() >= 105 || dlg.IgnoreBtn->minimumWidth() >= 105);
    dlg.Start(15);
    QCOMPARE(dlg.IgnoreBtn->text(), QString("&Skip"));
    QSignalSpy finished(&dlg, &QDialog::finished);
    for (int left = 14; left >= 1; --left) {
      dlg.Timer1Timer();
      QCOMPARE(dlg.IgnoreBtn->text(), QString("&Skip (%1 secs)").arg(left));
      QCOMPARE(finished.count(), 0);
    }
    dlg.Timer1Timer();
    QCOMPARE(dlg.IgnoreBtn->text(), QString("&Skip (0 secs)"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dlg.result(), int{mrIgnore});
  }

  // Here the dialog's real one-second timer runs. With a start of 2, the captions seen at the
  // ticks are "1 secs" and then "0 secs", and the dialog ends itself with Ignore.
  void timeoutDialogRunsItsOwnClock() {
    QElapsedTimer clock;
    clock.start();
    QStringList captions;
    WhenOpen<TTimeoutDlg>([&captions](TTimeoutDlg* dlg) {
      QObject::connect(dlg->Timer1, &QTimer::timeout,
                       [dlg, &captions] { captions << dlg->IgnoreBtn->text(); });
      // Skip gets the focus as the dialog opens, so the countdown runs. The focus comes with
      // the window's activation, which a loaded machine may deliver after the dialog shows.
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg->IgnoreBtn));
    });
    // Returns only when the countdown reaches 0, so this test takes about two seconds.
    QCOMPARE(ShowTimeoutDlg(nullptr, 2), mrIgnore);
    QCOMPARE(captions, (QStringList{"&Skip (1 secs)", "&Skip (0 secs)"}));
  }

  void focusOnRetryOrAbortStopsTheCountdown_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Retry") << "Button1";
    QTest::newRow("Abort") << "Button3";
  }
  // Two ticks after Start(15) show 13 seconds. Moving the focus to Retry or Abort must then reset
  // the caption and stop the timer, while the dialog stays open.
  void focusOnRetryOrAbortStopsTheCountdown() {
    QFETCH(QString, button);
    TTimeoutDlg dlg;
    dlg.show();
    // Focus changes take effect only in an active window, hence the wait before ticking.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    dlg.Start(15);
    dlg.Timer1Timer();
    dlg.Timer1Timer();
    QCOMPARE(dlg.IgnoreBtn->text(), QString("&Skip (13 secs)"));
    dlg.findChild<QPushButton*>(button)->setFocus(Qt::TabFocusReason);
    QCOMPARE(dlg.IgnoreBtn->text(), QString("&Skip"));
    QVERIFY(!dlg.Timer1->isActive());
    QVERIFY(dlg.isVisible());
  }

  void timeoutDialogButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Retry") << "Button1" << int{mrRetry};
    QTest::newRow("Skip") << "IgnoreBtn" << int{mrIgnore};
    QTest::newRow("Abort") << "Button3" << int{mrAbort};
    QTest::newRow("Esc is Abort") << "Esc" << int{mrAbort};
    QTest::newRow("closed from the frame") << "close" << int{mrCancel};
  }
  // Each row ends the dialog a different way. Escape gives Abort, while closing from the frame
  // gives Cancel.
  void timeoutDialogButtons() {
    QFETCH(QString, button);
    QFETCH(int, result);
    WhenOpen<TTimeoutDlg>([button](TTimeoutDlg* dlg) {
      if (button == "Esc") {
        QTest::keyClick(dlg, Qt::Key_Escape);
      } else if (button == "close") {
        dlg->close();
      } else {
        dlg->findChild<QPushButton*>(button)->click();
      }
    });
    QCOMPARE(int{ShowTimeoutDlg(nullptr, 15)}, result);
  }

  // Enter presses the button that has the focus; Skip is the default only while it has it.
  void timeoutDialogEnterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Retry") << "Button1" << int{mrRetry};
    QTest::newRow("Skip") << "IgnoreBtn" << int{mrIgnore};
    QTest::newRow("Abort") << "Button3" << int{mrAbort};
  }
  // Puts the focus on the row's button and presses Return on it. The result must be that button's,
  // not Skip's.
  void timeoutDialogEnterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, result);
    WhenOpen<TTimeoutDlg>([button](TTimeoutDlg* dlg) {
      auto* b = dlg->findChild<QPushButton*>(button);
      // TabFocusReason is the reason a keyboard user reaching the button would give it.
      b->setFocus(Qt::TabFocusReason);
      QTest::keyClick(b, Qt::Key_Return);
    });
    QCOMPARE(int{ShowTimeoutDlg(nullptr, 15)}, result);
  }

  // A box closed from its frame or with Esc was not answered: Cancel, even with OK alone.
  void messageBoxClosedUnansweredGivesCancel_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("esc");
    QTest::newRow("OK alone, Esc") << int(TPaneButtons::Ok) << true;
    QTest::newRow("OK alone, frame") << int(TPaneButtons::Ok) << false;
    QTest::newRow("Yes/No, Esc") << int(TPaneButtons::YesNo) << true;
    QTest::newRow("Yes/No, frame") << int(TPaneButtons::YesNo) << false;
  }
  // Rows cover a single OK button and Yes/No, each closed by Escape and from the frame.
  void messageBoxClosedUnansweredGivesCancel() {
    QFETCH(int, buttons);
    QFETCH(bool, esc);
    WhenOpen<QMessageBox>([esc](QMessageBox* box) {
      if (esc) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->close();
      }
    });
    QCOMPARE(int{ShowMessageBox(nullptr, TMessageKind::Error, "Gone",
                                static_cast<TPaneButtons>(buttons))},
             int{mrCancel});
  }

  // A server's reason phrase is shown as it is, never as markup.
  void messageBoxShowsPlainText() {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      format = box->textFormat();
      box->button(QMessageBox::Ok)->click();
    });
    // The text carries HTML tags. The box must show them literally, with the plain text format,
    // not as bold.
    ShowMessageBox(nullptr, TMessageKind::Information, "<b>Not</b> Found", TPaneButtons::Ok);
    QCOMPARE(shown, QString("<b>Not</b> Found"));
    QCOMPARE(format, Qt::PlainText);
  }

  // The login, time-out and select-directory dialogs open in the middle of the screen, not
  // over their owner; the select-directory dialog has its 321 x 208.
  void dialogsAreCentredOnTheScreen_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("login") << "login";
    QTest::newRow("time-out") << "timeout";
    QTest::newRow("select directory") << "selectdir";
  }
  // The owner sits at the screen's top left, so a dialog centred over its owner would land far
  // from the screen centre and fail the check.
  void dialogsAreCentredOnTheScreen() {
    QFETCH(QString, dialog);
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QRect frame;
    QSize client;
    // The geometry is read inside the callback, while the dialog is up, and the dialog is then
    // rejected so the Show call returns.
    WhenOpen<QDialog>([&](QDialog* dlg) {
      frame = dlg->frameGeometry();
      client = dlg->size();
      dlg->reject();
    });
    if (dialog == "login") {
      std::string user, password;
      ShowLoginDialog(&owner, "R", "host", user, password);
    } else if (dialog == "timeout") {
      ShowTimeoutDlg(&owner, 15);
    } else {
      TSaveToHooks hooks;
      QString directory = QDir::tempPath();
      ShowSelectDirDlg(hooks, &owner, QString(), directory);
      QCOMPARE(client, QSize(321, 208));
    }
    // Compared with the centre of the screen's available area; the 10-pixel allowance covers the
    // frame.
    const QPoint centre = owner.screen()->availableGeometry().center();
    // Within the few pixels of a frame that is drawn only once the dialog shows.
    QVERIFY2((frame.center() - centre).manhattanLength() <= 10,
             qPrintable(QStringLiteral("%1,%2").arg(frame.center().x()).arg(frame.center().y())));
  }

  // Each dialog's border, size and place: the fixed dialogs (select, About, options) have a
  // caption with the close box only and a size the user cannot change, the select dialog and the
  // About box their designed client areas; History and Bookmarks are resizable with a maximise
  // box; none has a minimise box; all open in the middle of the screen, not over their owner.
  void dialogBordersSizesAndPlaces_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QSize>("client");  // empty: any
    QTest::newRow("select") << "select" << false << QSize(313, 195);
    QTest::newRow("About") << "about" << false << QSize(414, 316);
    QTest::newRow("options") << "options" << false << QSize();
    QTest::newRow("History") << "history" << true << QSize();
    QTest::newRow("Bookmarks") << "bookmarks" << true << QSize();
  }
  // SettingsIn gives the options, history and bookmarks dialogs settings in a temporary folder, so
  // the test reads none of the user's own.
  void dialogBordersSizesAndPlaces() {
    QFETCH(QString, dialog);
    QFETCH(bool, resizable);
    QFETCH(QSize, client);
    QTemporaryDir tmp;
    const TSettingsPaths paths = test::SettingsIn(tmp.path());
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    Qt::WindowFlags flags;
    QSize size;
    QSize minimum;
    QSize maximum;
    QRect frame;
    WhenOpen<QDialog>([&](QDialog* dlg) {
      flags = dlg->windowFlags();
      size = dlg->size();
      minimum = dlg->minimumSize();
      maximum = dlg->maximumSize();
      frame = dlg->frameGeometry();
      // done(Rejected) closes each kind of dialog, whether it was opened by exec here or inside a
      // Show function.
      dlg->done(QDialog::Rejected);
    });
    if (dialog == "select") {
      TSearchDlg dlg(&owner);
      dlg.exec();
    } else if (dialog == "about") {
      TAboutBox dlg(&owner);
      dlg.exec();
    } else if (dialog == "options") {
      TBrivvIni ini(paths);
      ini.Load();
      ShowOptionsDialog(&owner, ini, 0);
    } else if (dialog == "history") {
      int chosen = -1;
      ShowHistoryList(&owner, {"http://example.org/"}, 0, &chosen);
    } else {
      TBookmarksDlg dlg(paths.BookmarkFile(), {}, &owner);
      dlg.exec();
    }
    // With CustomizeWindowHint, only the hints that are set appear in the caption, so the checks
    // below see the whole caption.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), resizable);
    // A resizable dialog has different minimum and maximum sizes. A fixed one has equal ones, and
    // its size must then match them.
    QCOMPARE(minimum != maximum, resizable);
    if (!resizable) QCOMPARE(size, minimum);
    // A row with an invalid QSize() skips the exact client-size check.
    if (client.isValid()) QCOMPARE(size, client);
    const QPoint centre = owner.screen()->availableGeometry().center();
    QVERIFY2((frame.center() - centre).manhattanLength() <= 10,
             qPrintable(QStringLiteral("%1,%2").arg(frame.center().x()).arg(frame.center().y())));
  }

  // Only the displayed text is masked, one star per character; text() still returns what was
  // typed.
  void passwordShowsAStarPerCharacter() {
    TAuthenticateDlg dlg;
    dlg.PasswordEdit->setText(QStringLiteral("secret"));
    QCOMPARE(dlg.PasswordEdit->displayText(), QString("******"));
    QCOMPARE(dlg.PasswordEdit->text(), QString("secret"));
  }

  // A lone "\r" and a "\r\n" each become one "\n". "\r\r" keeps two breaks, which leaves an empty
  // line.
  void messageTextsBreakAtCarriageReturns() {
    QCOMPARE(MessageTextForDisplay("a\rb\r\rc\r\nd"), QString("a\nb\n\nc\nd"));
  }

  void messageBoxKindsAndButtons_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(TPaneButtons::Ok) << int(QMessageBox::Ok) << int{mrOk};
    QTest::newRow("OK/Cancel: Cancel")
        << int(TPaneButtons::OkCancel) << int(QMessageBox::Cancel) << int{mrCancel};
    QTest::newRow("Yes/No: Yes") << int(TPaneButtons::YesNo) << int(QMessageBox::Yes) << int{mrYes};
    QTest::newRow("Yes/No: No") << int(TPaneButtons::YesNo) << int(QMessageBox::No) << int{mrNo};
    QTest::newRow("Cancel only") << int(TPaneButtons::Cancel) << int(QMessageBox::Cancel)
                                 << int{mrCancel};
  }
  // The callback checks that the pressed button is among the box's standard buttons before
  // clicking it. The result must be the matching modal result, and the "\r" in the text must show
  // as a line break.
  void messageBoxKindsAndButtons() {
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, result);
    QString shown;
    WhenOpen<QMessageBox>([&shown, press](QMessageBox* box) {
      shown = box->text();
      QCOMPARE(box->standardButtons().testFlag(QMessageBox::StandardButton(press)), true);
      box->button(QMessageBox::StandardButton(press))->click();
    });
    QCOMPARE(int{ShowMessageBox(nullptr, TMessageKind::Confirmation, "One\rTwo",
                                static_cast<TPaneButtons>(buttons))},
             result);
    QCOMPARE(shown, QString("One\nTwo"));
  }

  // The dog animation must already be running while the box exists, before exec. Clicking OK then
  // ends exec with Accepted.
  void aboutBox() {
    TAboutBox about;
    QCOMPARE(about.windowTitle(), QString("About"));
    QVERIFY(about.findChild<TDogAnimation*>()->Running());
    QStringList shown;
    for (QLabel* l : about.findChildren<QLabel*>()) shown << l->text();
    QVERIFY(shown.contains("Brivv!"));
    QVERIFY(shown.contains("Version 1.02"));
    QCOMPARE(TAboutBox::LinkCaptions().size(), 4);
    WhenOpen<TAboutBox>([](TAboutBox* box) { box->findChild<QPushButton*>("OKButton")->click(); });
    QCOMPARE(about.exec(), int{QDialog::Accepted});
  }

  // Running alone is not enough: frames advance only while the widget is visible. Hiding freezes
  // the frame it reached while Running stays true, and stopping puts it back on kStopFrame.
  void dogStopsOnItsStopFrame() {
    TDogAnimation dog;
    QCOMPARE(dog.objectName(), QString("DogRun"));
    QCOMPARE(dog.Frame(), TDogAnimation::kStopFrame);
    dog.SetRunning(true);
    QTest::qWait(200);
    // 200 ms pass hidden and the frame must not move.
    QCOMPARE(dog.Frame(), TDogAnimation::kStopFrame);  // hidden: no ticking
    dog.show();
    QTRY_VERIFY(dog.Frame() != TDogAnimation::kStopFrame);
    dog.hide();
    const int frame = dog.Frame();
    QTest::qWait(200);
    QCOMPARE(dog.Frame(), frame);
    QVERIFY(dog.Running());
    dog.show();
    dog.SetRunning(false);
    QCOMPARE(dog.Frame(), TDogAnimation::kStopFrame);
    QVERIFY(TDogAnimation::kFrameCount > TDogAnimation::kStopFrame);
    // Frames differ: the legs move.
    QVERIFY(TDogAnimation::DrawFrame(0, {73, 65}) != TDogAnimation::DrawFrame(3, {73, 65}));
  }

  // Checks the RIFF header. Bytes 8 to 15 hold "WAVE" and the "fmt " chunk id, and the
  // little-endian size at offset 4 equals the file size minus the 8 bytes before it.
  void barkIsAPlayableWave() {
    const QByteArray wav = DogBarkWav();
    QVERIFY(wav.startsWith("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    QVERIFY(wav.size() > 10000);
    TSoundPlayer player;
    player.PlayBark();  // silent without an audio output, never an error
    // A missing file must also return without failing the test.
    player.PlayWaveFile("/nonexistent.wav");
  }
};

// PrepareTestHome runs before QApplication is built, so the HOME and XDG folders exist before Qt
// starts using them.
int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstDialogs t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_dialogs.moc"
