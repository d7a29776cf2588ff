// Selection by text: the select dialog, Select Links and Select Files on the window's lists,
// the texts the dialog remembers, and Deselect.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/main_form.h"
#include "engine/controller.h"
#include "gui_test_support.h"
#include "lists/qt/entry_list_view.h"
#include "lists/qt/search_dlg.h"

using namespace brivv;
using brivv::test::WhenOpen;

namespace {

// Sorted, so comparisons do not depend on the list's row order.
QStringList selectedCaptions(const TEntryList& list) {
  QStringList out;
  for (std::size_t row = 0; row < list.Count(); ++row) {
    if (list[row].Selected) out << QString::fromStdString(list[row].Caption);
  }
  out.sort();
  return out;
}

// Looks for an action of that name first, then a widget. A name that matches neither reads as
// disabled, so a check that expects true then fails.
bool enabled(TMainForm& form, const char* name) {
  if (auto* a = form.findChild<QAction*>(name)) return a->isEnabled();
  if (auto* w = form.findChild<QWidget*>(name)) return w->isEnabled();
  return false;
}

// What the user does in the dialog.
struct Answer {
  // The field order matters: the brace initialisers in the tests give Text, InCaption,
  // InDescription, InURL, Unselect, then Ok.
  QString Text;
  bool InCaption = true;
  bool InDescription = true;
  bool InURL = true;
  bool Unselect = false;
  bool Ok = true;
};

}  // namespace

// Lets Answer be a QTest data column.
Q_DECLARE_METATYPE(Answer)

class TstSearchDlg : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_tmp;
  // Numbers the run directories, so each window gets config and data directories of its own and
  // nothing carries over from an earlier window.
  int m_serial = 0;

  // A main window with five files, three of them fsNew, and two links, with c.gif and index.html
  // already selected. Returns null if the window never shows; callers QVERIFY the result.
  std::unique_ptr<TMainForm> window() {
    TSettingsPaths paths;
    const QString base = m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial);
    paths.ConfigDir = (base + "/config").toStdString();
    paths.DataDir = (base + "/data").toStdString();
    auto form = std::make_unique<TMainForm>(QStringList{}, paths);
    TBrivvController& c = form->Controller();
    TEntryList& files = c.Lists.FileView;
    // The entries are added between BeginUpdate and EndUpdate.
    files.BeginUpdate();
    files.FindOrAddEntry("a.zip", "http://h/files/a.zip", "First", fsNew);
    files.FindOrAddEntry("b.ZIP", "http://h/b.ZIP", "", fsNew);
    files.FindOrAddEntry("pic.jpg", "http://h/zipped/pic.jpg", "Picture", fsPresent);
    files.FindOrAddEntry("readme.txt", "http://h/readme.txt", "About zip files", fsNew);
    files.FindOrAddEntry("c.gif", "http://h/c.gif", "", fsPresent);
    files.EndUpdate();
    TEntryList& links = c.Lists.LinkView;
    links.BeginUpdate();
    links.FindOrAddEntry("next.html", "http://h/next.html", "Next zip", 0);
    links.FindOrAddEntry("index.html", "http://h/index.html", "", 0);
    links.EndUpdate();
    c.RefreshLists();
    // One entry of each list is selected beforehand.
    for (TEntryList* list : {&files, &links}) {
      for (std::size_t row = 0; row < list->Count(); ++row) {
        const std::string& caption = (*list)[row].Caption;
        if (caption == "c.gif" || caption == "index.html") list->SetSelected(row, true);
      }
    }
    // The clicks come after the selection is set, so the window's commands and group titles start
    // from one selected entry in each list.
    c.FileViewClick();
    c.LinkViewClick();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
  }

  // Runs a command that opens the select dialog and answers it.
  static void answer(TMainForm& form, const char* command, const Answer& a) {
    // The handler is registered before the action is triggered, since the dialog it answers is
    // opened by that trigger. It fills in every field and closes with OK or Cancel.
    WhenOpen<TSearchDlg>([a](TSearchDlg* dlg) {
      dlg->FindText->setEditText(a.Text);
      dlg->SearchCaptionListCB->setChecked(a.InCaption);
      dlg->SearchDescriptionCB->setChecked(a.InDescription);
      dlg->SearchURLListCB->setChecked(a.InURL);
      dlg->UnselectAllCB->setChecked(a.Unselect);
      (a.Ok ? dlg->OKBtn : dlg->CancelBtn)->click();
    });
    form.findChild<QAction*>(command)->trigger();
  }

 private slots:
  void dialogLooks() {
    TSearchDlg dlg;
    QCOMPARE(dlg.windowTitle(), QString("Dialog"));
    QCOMPARE(dlg.Label1->text(), QString("Text to &Find:"));
    QCOMPARE(dlg.Label1->buddy(), dlg.FindText);
    QVERIFY(dlg.FindText->isEditable());
    QCOMPARE(dlg.FindText->count(), 0);
    QCOMPARE(dlg.FindText->currentText(), QString());
    QCOMPARE(dlg.GroupBox1->title(), QString("Search:"));
    QCOMPARE(dlg.GroupBox2->title(), QString("Options:"));
    QCOMPARE(dlg.SearchCaptionListCB->text(), QString("F&ile List"));
    QCOMPARE(dlg.SearchDescriptionCB->text(), QString("&Description"));
    QCOMPARE(dlg.SearchURLListCB->text(), QString("&URL List"));
    QCOMPARE(dlg.UnselectAllCB->text(), QString("Unselect &All Before Search"));
    QVERIFY(dlg.SearchCaptionListCB->isChecked());
    QVERIFY(dlg.SearchDescriptionCB->isChecked());
    QVERIFY(dlg.SearchURLListCB->isChecked());
    QVERIFY(!dlg.UnselectAllCB->isChecked());
    QVERIFY(dlg.OKBtn->isDefault());
    QCOMPARE(dlg.CancelBtn->text(), QString("Cancel"));
    // Fixed at its designed size: with equal minimum and maximum it cannot be resized.
    QCOMPARE(dlg.size(), QSize(313, 195));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    // The designed size is room enough: no control is squeezed below what its text needs.
    dlg.SetListCaption(false);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Each button and label must be at least its size hint in both directions and lie wholly
    // inside the dialog; a failure names the widget.
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
      if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
      QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
               qPrintable(w->objectName()));
      QVERIFY2(dlg.rect().contains(QRect(w->mapTo(&dlg, QPoint(0, 0)), w->size())),
               qPrintable(w->objectName()));
    }
    // Shown a second time and made active, the dialog starts with the focus in the text box.
    dlg.hide();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(dlg.FindText->hasFocus());
    // Esc is Cancel.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
  }

  void selectByText_data() {
    QTest::addColumn<bool>("links");
    QTest::addColumn<Answer>("reply");
    QTest::addColumn<QStringList>("selected");
    // Only the URL box is checked, without Unselect All, and closed with OK.
    Answer urlOnly{"zip", false, false, true, false, true};
    // Matching ignores letter case: "zip" finds a.zip, b.ZIP and pic.jpg through "/zipped/" in its
    // URL, while the preselected c.gif stays selected.
    QTest::newRow("files, zip in URLs: the matches join the selection")
        << false << urlOnly << QStringList{"a.zip", "b.ZIP", "c.gif", "pic.jpg"};
    Answer urlOnlyUnselect = urlOnly;
    urlOnlyUnselect.Unselect = true;
    QTest::newRow("files, zip in URLs after Unselect All: exactly the matches")
        << false << urlOnlyUnselect << QStringList{"a.zip", "b.ZIP", "pic.jpg"};
    QTest::newRow("files, ZIP in captions after Unselect All")
        << false << Answer{"ZIP", true, false, false, true, true} << QStringList{"a.zip", "b.ZIP"};
    QTest::newRow("files, zip in descriptions")
        << false << Answer{"zip", false, true, false, false, true}
        << QStringList{"c.gif", "readme.txt"};
    QTest::newRow("files, no box checked: nothing added")
        << false << Answer{"zip", false, false, false, false, true} << QStringList{"c.gif"};
    QTest::newRow("files, no box checked, Unselect All: nothing left")
        << false << Answer{"zip", false, false, false, true, true} << QStringList{};
    QTest::newRow("files, Cancel: nothing changes")
        << false << Answer{"zip", true, true, true, true, false} << QStringList{"c.gif"};
    QTest::newRow("links, empty text, Unselect All: none selected")
        << true << Answer{"", true, true, true, true, true} << QStringList{};
    QTest::newRow("links, zip anywhere") << true << Answer{"zip", true, true, true, false, true}
                                         << QStringList{"index.html", "next.html"};
  }
  void selectByText() {
    QFETCH(bool, links);
    QFETCH(Answer, reply);
    QFETCH(QStringList, selected);
    auto form = window();
    QVERIFY(form);
    TBrivvController& c = form->Controller();
    // "Select1" is Select Links and "SelectFiles1" is Select Files.
    answer(*form, links ? "Select1" : "SelectFiles1", reply);
    const TEntryList& list = links ? c.Lists.LinkView : c.Lists.FileView;
    QCOMPARE(selectedCaptions(list), selected);
    // The views show the selection at once, and the commands and captions follow it.
    auto* view = form->findChild<TEntryListView*>(links ? "LinkView" : "FileView");
    QCOMPARE(view->selectionModel()->selectedRows().size(), selected.size());
    const bool any = !selected.isEmpty();
    if (links) {
      QCOMPARE(enabled(*form, "FollowSelectedLinksSB"), any);
      QCOMPARE(enabled(*form, "MIFollowSelectedLinks"), any);
      QVERIFY(enabled(*form, "FollowAllLinksSB"));
      QCOMPARE(form->findChild<QGroupBox*>("LinkViewBox")->title(),
               QString("Links (Total: 2, Selected: %1):").arg(selected.size()));
    } else {
      QCOMPARE(enabled(*form, "GetSelectedFilesSB"), any);
      QCOMPARE(enabled(*form, "DeselectAllFilesSB"), any);
      QVERIFY(enabled(*form, "GetNewFilesSB"));
      QVERIFY(enabled(*form, "GetAllFilesSB"));
      // Total and New do not change: five files, three of them added as fsNew in window(). Only
      // the Selected count follows the search.
      QCOMPARE(form->findChild<QGroupBox*>("FileViewBox")->title(),
               QString("Files (Total: 5, Selected: %1, New: 3):").arg(selected.size()));
    }
    // The other list is left alone.
    QCOMPARE(selectedCaptions(links ? c.Lists.FileView : c.Lists.LinkView),
             QStringList{links ? "c.gif" : "index.html"});
  }

  void commandsNameTheListAndTheDialogRemembers() {
    auto form = window();
    QVERIFY(form);
    TSearchDlg* dlg = form->SearchDlg();
    QString title;
    QString captionBox;
    const auto look = [&](TSearchDlg* d) {
      title = d->windowTitle();
      captionBox = d->SearchCaptionListCB->text();
    };
    WhenOpen<TSearchDlg>([&](TSearchDlg* d) {
      look(d);
      d->FindText->setEditText("zip");
      d->SearchDescriptionCB->setChecked(false);
      d->UnselectAllCB->setChecked(true);
      d->OKBtn->click();
    });
    // The first use is on the links; its texts and boxes are what the next use should find.
    form->findChild<QAction*>("Select1")->trigger();
    QCOMPARE(title, QString("Select Links"));
    QCOMPARE(captionBox, QString("L&ink List"));

    bool keptBoxes = false;
    QString keptText;
    WhenOpen<TSearchDlg>([&](TSearchDlg* d) {
      look(d);
      keptBoxes = !d->SearchDescriptionCB->isChecked() && d->UnselectAllCB->isChecked();
      keptText = d->FindText->currentText();
      d->FindText->setEditText("Zip");
      d->OKBtn->click();
    });
    form->findChild<QAction*>("SelectFiles1")->trigger();
    QCOMPARE(title, QString("Select Files"));
    QCOMPARE(captionBox, QString("F&ile List"));
    // The same dialog object serves both lists and keeps its check boxes and last text from one
    // use to the next.
    QVERIFY(keptBoxes);
    QCOMPARE(keptText, QString("zip"));
    QCOMPARE(dlg->FindText->count(), 1);  // "Zip" after "zip" is not added again

    // Closed with Cancel, so "other" must not enter the history.
    answer(*form, "SelectFiles1", Answer{"other", true, true, true, false, false});
    QCOMPARE(dlg->FindText->count(), 1);  // Cancel adds nothing
    // An empty text is searched twice but stored once, after "zip": new texts go to the end of the
    // list.
    answer(*form, "SelectFiles1", Answer{"", true, true, true, false, true});
    answer(*form, "SelectFiles1", Answer{"", true, true, true, false, true});
    QCOMPARE(dlg->FindText->count(), 2);  // an empty text once
    QCOMPARE(dlg->FindText->itemText(0), QString("zip"));
    QCOMPARE(dlg->FindText->itemText(1), QString());
  }

  void enterInTheTextBoxIsOk() {
    auto form = window();
    QVERIFY(form);
    WhenOpen<TSearchDlg>([](TSearchDlg* d) {
      d->UnselectAllCB->setChecked(false);
      d->FindText->setFocus();
      // Typed into the combo box's line edit; Return there accepts the dialog as OK would.
      QTest::keyClicks(d->FindText->lineEdit(), "readme");
      QTest::keyClick(d->FindText->lineEdit(), Qt::Key_Return);
    });
    form->findChild<QAction*>("SelectFiles1")->trigger();
    // "readme" matches readme.txt's caption and URL, and c.gif stays from the start.
    QCOMPARE(selectedCaptions(form->Controller().Lists.FileView),
             QStringList({"c.gif", "readme.txt"}));
    // The history holds the one text just searched.
    QCOMPARE(form->SearchDlg()->FindText->count(), 1);
  }

  // Reopened, the dialog has its text box focused with the last text selected, so what is typed
  // replaces it; the earlier texts are offered in a list under the box and never fill it in, so
  // Enter searches for what was typed ("z" stays "z", not "zebra").
  void reopenedTheTextBoxIsReadyAndCompletionKeepsTheTyping() {
    auto form = window();
    QVERIFY(form);
    // The key goes where the user's key would: to an open completion list, else the focus.
    const auto key = [](Qt::Key k) {
      QWidget* target = QApplication::activePopupWidget();
      if (!target) target = QApplication::focusWidget();
      QTest::keyClick(target, k);
    };
    // Each character is sent as its Latin-1 key to the popup or the focus, so only plain text can
    // be typed this way.
    const auto type = [](const QString& text) {
      for (const QChar c : text) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target) target = QApplication::focusWidget();
        QTest::keyClick(target, c.toLatin1());
      }
    };
    struct Seen {
      bool focusInText = false;
      QString selected;
      QString searched;
    };
    // Opens Select Files, records whether the text box has the focus and what text is selected,
    // then either leaves the focus on a check box or types and presses Return. A dialog still open
    // afterwards is rejected, marked "(still open)".
    const auto use = [&](const QString& typed, bool boxFirst) {
      Seen seen;
      WhenOpen<TSearchDlg>([&, typed, boxFirst](TSearchDlg* d) {
        d->activateWindow();
        (void)QTest::qWaitForWindowActive(d);
        QWidget* focus = QApplication::focusWidget();
        seen.focusInText = focus == d->FindText || focus == d->FindText->lineEdit();
        seen.selected = d->FindText->lineEdit()->selectedText();
        // Last time the user left the focus on a check box.
        if (boxFirst) d->SearchDescriptionCB->setFocus();
        if (!boxFirst) {
          type(typed);
          key(Qt::Key_Return);
        }
        // Typing and Return should have closed the dialog. If not, the marker makes the later
        // comparison fail and reject lets the trigger return.
        if (d->isVisible()) {
          seen.searched = QStringLiteral("(still open)");
          d->reject();
        }
      });
      form->findChild<QAction*>("SelectFiles1")->trigger();
      // Once closed by OK, the text left in the dialog's box is taken as what was searched.
      if (seen.searched.isEmpty()) seen.searched = form->SearchDlg()->FindText->currentText();
      return seen;
    };
    // First use: leave the focus on a check box and close with Cancel.
    use({}, true);
    Seen second = use(QStringLiteral("zebra"), false);
    QVERIFY(second.focusInText);
    QCOMPARE(second.searched, QString("zebra"));
    // "zebra" is preselected, so typing "z" replaces it; the completion must not turn it back into
    // "zebra".
    Seen third = use(QStringLiteral("z"), false);
    QVERIFY(third.focusInText);
    QCOMPARE(third.selected, QString("zebra"));
    QCOMPARE(third.searched, QString("z"));
    // "z" matches a.zip and b.ZIP by caption and URL, pic.jpg by its URL, and readme.txt by its
    // description. c.gif was selected from the start and "zebra" matched nothing, so all five are
    // selected.
    QCOMPARE(selectedCaptions(form->Controller().Lists.FileView),
             QStringList({"a.zip", "b.ZIP", "c.gif", "pic.jpg", "readme.txt"}));
    const QComboBox* box = form->SearchDlg()->FindText;
    // Only "zebra" and "z" are stored; the first use ended with Cancel and added nothing.
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(1), QString("z"));
  }

  void mnemonicsMoveTheFocus_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("target");
    QTest::newRow("Alt+F: text to find") << 'F' << "FindText";
    QTest::newRow("Alt+D: description") << 'D' << "SearchDescriptionCB";
    // U belongs to URL List; Unselect All's mnemonic is A.
    QTest::newRow("Alt+U: URL List, not Unselect All") << 'U' << "SearchURLListCB";
    QTest::newRow("Alt+A: Unselect All") << 'A' << "UnselectAllCB";
    QTest::newRow("Alt+I: the list's names") << 'I' << "SearchCaptionListCB";
  }
  void mnemonicsMoveTheFocus() {
    QFETCH(char, letter);
    QFETCH(QString, target);
    auto form = window();
    QVERIFY(form);
    QString focused;
    WhenOpen<TSearchDlg>([&](TSearchDlg* d) {
      // Focus inside the combo box's line edit is reported under FindText's own name.
      const auto focusName = [d] {
        QWidget* w = QApplication::focusWidget();
        if (w && w->parentWidget() == d->FindText) w = d->FindText;
        return w ? w->objectName() : QString();
      };
      // Mnemonics reach only the active window. Under load a late activation of the main
      // window can take it back after the dialog opened, so the dialog is made active again
      // before each try; a mnemonic that does not work fails every try.
      for (int attempt = 0; attempt < 3 && focused != target; ++attempt) {
        d->activateWindow();
        (void)QTest::qWaitForWindowActive(d);
        // The focus is moved to Cancel first, so a focus found on the target afterwards was put
        // there by the mnemonic.
        d->CancelBtn->setFocus();
        QTest::keyClick(d, letter, Qt::AltModifier);
        (void)QTest::qWaitFor([&] { return focusName() == target; }, 1000);
        focused = focusName();
      }
      d->CancelBtn->click();
    });
    form->findChild<QAction*>("SelectFiles1")->trigger();
    QCOMPARE(focused, target);
  }

  void deselectAsksFirst_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel: nothing changes") << false;
    QTest::newRow("OK: none selected, Get New and Get All as they were") << true;
  }
  void deselectAsksFirst() {
    QFETCH(bool, ok);
    auto form = window();
    QVERIFY(form);
    // Answers the Deselect question OK or Cancel according to the row; MessagesShown still records
    // the text.
    form->MessageOverride = [ok](TMessageKind, const QString&, TPaneButtons) {
      return ok ? mrOk : mrCancel;
    };
    form->findChild<QToolButton*>("DeselectAllFilesSB")->click();
    QCOMPARE(form->MessagesShown.back(), QString("Deselected Files?"));
    const TEntryList& files = form->Controller().Lists.FileView;
    // Cancel keeps the one preselected file; OK clears the whole selection.
    QCOMPARE(selectedCaptions(files), ok ? QStringList{} : QStringList{"c.gif"});
    // Get Selected and the menu's Deselect All follow whether any file remains selected. Get New
    // and Get All stay enabled either way.
    QCOMPARE(enabled(*form, "GetSelectedFilesSB"), !ok);
    QCOMPARE(enabled(*form, "MIDeselectAllFiles"), !ok);
    QVERIFY(enabled(*form, "GetNewFilesSB"));
    QVERIFY(enabled(*form, "GetAllFilesSB"));
    QCOMPARE(form->findChild<QGroupBox*>("FileViewBox")->title(),
             QString("Files (Total: 5, Selected: %1, New: 3):").arg(ok ? 0 : 1));
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  // A QApplication, because the tests open a main window and dialogs. qExec returns non-zero when
  // any test fails.
  QApplication app(argc, argv);
  TstSearchDlg t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_search_dlg.moc"
