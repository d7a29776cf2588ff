// Alt letters in every window: each underlined letter does one thing, and an Alt letter that
// nothing takes never types into a text box.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/timeout_dlg.h"
#include "base/qt/help/help_context.h"
#include "base/qt/help/help_viewer.h"
#include "gui_test_support.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/options_dlg.h"

using namespace brivv;
using brivv::test::WhenOpen;

namespace {

// The Alt letter of a caption ("&File" -> 'F'), or a null character.
QChar letterOf(const QString& caption) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  if (key.isEmpty()) return {};
  return QChar(key[0].key()).toUpper();
}

// Every Alt letter that the user can press in the window as it is shown, with what owns it:
// the menu bar's titles, buttons and check boxes, labels that lead to a control, tabs.
QMap<QChar, QStringList> lettersOf(QWidget* window) {
  QMap<QChar, QStringList> owners;
  const auto note = [&owners](const QString& caption, const QString& owner) {
    if (const QChar c = letterOf(caption); !c.isNull()) owners[c] << owner;
  };
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    for (QAction* a : bar->actions()) note(a->text(), a->text());
  }
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->window() != window) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) note(b->text(), b->objectName());
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) note(l->text(), l->text());
    if (auto* t = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < t->count(); ++i) note(t->tabText(i), t->tabText(i));
    }
  }
  return owners;
}

QString clashes(const QMap<QChar, QStringList>& owners) {
  QStringList out;
  for (auto it = owners.begin(); it != owners.end(); ++it) {
    if (it.value().size() > 1) out << QString(it.key()) + ": " + it.value().join(", ");
  }
  return out.join("; ");
}

QWidget* focused() {
  QWidget* w = QApplication::focusWidget();
  // A combo box's text field counts as the combo box.
  if (w && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
  return w;
}

}  // namespace

class TstKeys : public QObject {
  Q_OBJECT

  QTemporaryDir m_tmp;
  int m_serial = 0;

  TSettingsPaths paths() {
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial));
  }

  static bool showActive(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }

 private slots:
  // Alt with a letter whose only control is greyed out, or that no control has, leaves the
  // text box as it was; Enter then opens the address typed, not one with a letter added.
  void altLetterNeverTypes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<char>("letter");
    QTest::newRow("address box, Alt+D while Deselect is greyed") << "URLs" << 'D';
    QTest::newRow("address box, Alt+N while New is greyed") << "URLs" << 'N';
    QTest::newRow("address box, Alt+Q that nothing has") << "URLs" << 'Q';
    QTest::newRow("select dialog's text, Alt+Q") << "FindText" << 'Q';
    QTest::newRow("help index search box, Alt+Z") << "HelpSearch" << 'Z';
  }
  void altLetterNeverTypes() {
    QFETCH(QString, box);
    QFETCH(char, letter);
    TMainForm form({}, paths());
    QVERIFY(showActive(&form));
    QVERIFY(!form.findChild<QToolButton*>("DeselectAllFilesSB")->isEnabled());
    QString before;
    QString after;
    const auto tryIn = [&](QLineEdit* edit) {
      edit->setFocus();
      edit->setText("example.org/");
      edit->end(false);
      before = edit->text();
      QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
      after = edit->text();
    };
    if (box == "URLs") {
      tryIn(form.findChild<QComboBox*>("URLs")->lineEdit());
    } else if (box == "FindText") {
      WhenOpen<TSearchDlg>([&](TSearchDlg* d) {
        d->activateWindow();
        (void)QTest::qWaitForWindowActive(d);
        tryIn(d->FindText->lineEdit());
        d->reject();
      });
      form.findChild<QAction*>("SelectFiles1")->trigger();
    } else {
      THelpViewer* v = ShowHelpKeywordSearch(&form);
      QVERIFY(QTest::qWaitForWindowActive(v));
      tryIn(v->SearchBox());
      v->close();
    }
    QCOMPARE(before, QString("example.org/"));
    QCOMPARE(after, before);
  }

  // Every window's letters are its own: no letter is shown twice, so none needs the desktop's
  // rule of cycling between two controls.
  void noLetterIsShownTwice() {
    TMainForm form({}, paths());
    QVERIFY(showActive(&form));
    QString found = clashes(lettersOf(&form));
    QVERIFY2(found.isEmpty(), qPrintable("main window: " + found));

    TSearchDlg* search = form.SearchDlg();
    for (const bool links : {true, false}) {
      search->SetListCaption(links);
      found = clashes(lettersOf(search));
      QVERIFY2(found.isEmpty(), qPrintable("select dialog: " + found));
    }
    TOptionsDlg options(&form);
    options.show();
    for (int page = 0; page < TOptionsDlg::kPageCount; ++page) {
      options.PageControl1->setCurrentIndex(page);
      found = clashes(lettersOf(&options));
      QVERIFY2(found.isEmpty(), qPrintable(QString("options page %1: ").arg(page) + found));
    }
    options.hide();
    TSaveToHooks hooks;
    std::vector<std::unique_ptr<QWidget>> others;
    others.push_back(std::make_unique<TAuthenticateDlg>(&form));
    others.push_back(std::make_unique<TTimeoutDlg>(&form));
    others.push_back(std::make_unique<TSelectDirDlg>(hooks, &form));
    others.push_back(std::make_unique<THelpViewer>(HelpFile()));
    QWidget* bookmarks = &form.BookmarksDlg();
    for (QWidget* w : std::initializer_list<QWidget*>{
             others[0].get(), others[1].get(), others[2].get(), others[3].get(), bookmarks}) {
      w->show();
      found = clashes(lettersOf(w));
      w->hide();
      QVERIFY2(found.isEmpty(), qPrintable(w->objectName() + ": " + found));
    }
  }

  // What each letter of the main window does, pressed twice: the second press does the same as
  // the first, so text typed after it goes where the first sent it.
  void mainWindowLetters_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("does");
    QTest::newRow("Alt+L: the address box") << 'L' << "focus URLs";
    QTest::newRow("Alt+F: the File menu") << 'F' << "menu MIFile";
    QTest::newRow("Alt+W: Foward") << 'W' << "click HistoryForwardSB";
    QTest::newRow("Alt+B: Back") << 'B' << "click HistoryBackSB";
    QTest::newRow("Alt+T: Follow Selected") << 'T' << "click FollowSelectedLinksSB";
    QTest::newRow("Alt+I: the History menu") << 'I' << "menu MIHistory";
    QTest::newRow("Alt+K: the Bookmarks menu") << 'K' << "menu MIBookmarks";
  }
  void mainWindowLetters() {
    QFETCH(char, letter);
    QFETCH(QString, does);
    TMainForm form({}, paths());
    QVERIFY(showActive(&form));
    // Every command enabled, so a letter's button can take it.
    form.EnableHistoryCommands(true, true);
    form.EnableFollowSelectedLinks(true);
    form.EnableFollowAllLinks(true);
    const QString what = does.section(' ', 0, 0);
    const QString name = does.section(' ', 1);
    for (int press = 1; press <= 2; ++press) {
      form.activateWindow();
      form.findChild<QWidget*>("Memo1")->setFocus();
      if (what == "click") {
        auto* button = form.findChild<QAbstractButton*>(name);
        QVERIFY(button);
        // Clicking Foward or Back would run Go: only the click itself is looked at here.
        button->disconnect();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
      } else if (what == "menu") {
        auto* menu = form.findChild<QMenu*>(name);
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
      } else {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        QTRY_COMPARE(focused() ? focused()->objectName() : QString(), name);
      }
    }
    if (what == "focus") {
      // What is typed now lands in the address box.
      auto* urls = form.findChild<QComboBox*>("URLs");
      QTest::keyClicks(QApplication::focusWidget(), "example.org");
      QCOMPARE(urls->currentText(), QString("example.org"));
    }
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstKeys t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_keys.moc"
