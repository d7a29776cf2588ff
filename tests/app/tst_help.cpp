// The help: the pages and their index as built, the context numbers of the window and the
// dialogs, F1, the Help menu and the help window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <set>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/timeout_dlg.h"
#include "base/qt/help/help_book.h"
#include "base/qt/help/help_context.h"
#include "base/qt/help/help_viewer.h"
#include "gui_test_support.h"
#include "lists/qt/entry_list_view.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/history_dlg.h"

using namespace brivv;
using brivv::test::WhenOpen;

namespace {

// Gives the file decoded as UTF-8, or an empty string when it cannot be opened. A missing page
// therefore fails the content checks that follow instead of stopping the test.
QString readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Accepts either an id="name" or a name="name" attribute. It only looks for that exact text
// anywhere in the page.
bool hasAnchor(const QString& html, const QString& name) {
  return html.contains(QStringLiteral("id=\"%1\"").arg(name)) ||
         html.contains(QStringLiteral("name=\"%1\"").arg(name));
}

// Every widget and action of a window that carries a help context, with the context.
std::vector<std::pair<QString, int>> contextsOf(QWidget* window) {
  std::vector<std::pair<QString, int>> found;
  const auto note = [&found](QObject* o) {
    // Objects without a context report hcNone and are left out.
    if (const int c = HelpContextOf(o); c != hcNone) {
      // Unnamed objects are listed under their class name, so a failure message still says what
      // kind of widget it was.
      found.emplace_back(o->objectName().isEmpty()
                             ? QString::fromLatin1(o->metaObject()->className())
                             : o->objectName(),
                         c);
    }
  };
  // The window's own context is collected first, then every descendant, since findChildren
  // searches recursively.
  note(window);
  for (QObject* o : window->findChildren<QObject*>()) note(o);
  return found;
}

}  // namespace

// Each test builds its own window with fresh settings. m_book, loaded once in initTestCase, gives
// the pages, contexts and keywords that the window and the help viewer are checked against.
class TstHelp : public QObject {
  Q_OBJECT

  QTemporaryDir m_tmp;
  // Counts calls to paths(), so each window gets a settings directory of its own.
  int m_serial = 0;
  THelpBook m_book;

  // For example, the third call gives <tmp>/run3 with default settings.
  TSettingsPaths paths() {
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial));
  }

  // F1 as the user presses it, on the focused control (or the open menu).
  static void pressF1() {
    // An open popup menu receives the key before the focused widget, as it does when a user
    // presses F1 with a menu open.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_F1);
  }

  // Returns the current viewer, which the tests treat as possibly null. They test it before use
  // wherever no help may have been shown yet.
  static THelpViewer* viewer() { return CurrentHelpViewer(); }

 private slots:
  void initTestCase() {
    // The build copies the pages beside the programs, where the window looks for them.
    QString error;
    // On failure, Load fills error, which becomes the failure message.
    QVERIFY2(m_book.Load(HelpFile(), &error), qPrintable(error));
    QVERIFY(HelpFile().endsWith("share/brivv/help/help-index.txt"));
  }

  void everyPageIsInTheContentsAndExists() {
    const QStringList pages = m_book.Pages();
    // The lower bound makes a nearly empty index fail here, instead of passing every check below
    // with nothing to check.
    QVERIFY(pages.size() > 20);
    for (const QString& page : pages) {
      QVERIFY2(QFile::exists(m_book.PathOf(page)), qPrintable(page));
      // A topic has a title and says something.
      const QString html = readAll(m_book.PathOf(page));
      QVERIFY2(html.contains("<title>") && html.contains("<h1>"), qPrintable(page));
    }
    // And every page in the folder is reachable from the contents.
    const QStringList files =
        QDir(m_book.Directory()).entryList({"*.html"}, QDir::Files, QDir::Name);
    for (const QString& file : files) QVERIFY2(pages.contains(file), qPrintable(file));
  }

  void noBrokenLink() {
    // Captures the quoted value of every href and src attribute. Being static, it is compiled once
    // for all pages.
    static const QRegularExpression href(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    int links = 0;
    for (const QString& page : m_book.Pages()) {
      const QString html = readAll(m_book.PathOf(page));
      auto it = href.globalMatch(html);
      while (it.hasNext()) {
        const QString target = it.next().captured(1);
        ++links;
        const QUrl url(target);
        // Web and mail links leave the help folder and are not checked.
        if (url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "mailto") {
          continue;
        }
        // Any other scheme, such as file:, fails.
        QVERIFY2(url.scheme().isEmpty(), qPrintable(page + ": " + target));
        // A link made only of a fragment, such as "#top", has an empty path and points into the
        // page it sits in.
        const QString file = url.path().isEmpty() ? page : url.path();
        const QString path = QDir(m_book.Directory()).filePath(file);
        QVERIFY2(QFile::exists(path), qPrintable(page + ": " + target));
        if (url.hasFragment()) {
          QVERIFY2(hasAnchor(readAll(path), url.fragment()), qPrintable(page + ": " + target));
        }
      }
    }
    // More than 50 links in total keeps a regex that matches nothing from passing.
    QVERIFY(links > 50);
    // Pages can carry a fragment, as "b.html#part" does in indexFileReading. A context's page must
    // therefore match a listed entry exactly, as a string.
    for (const auto& [context, page] : m_book.Contexts()) {
      QVERIFY2(m_book.Pages().contains(page), qPrintable(QString::number(context) + " " + page));
    }
  }

  void theNumbersOfTheWindowAndTheDialogsHaveTopics_data() {
    QTest::addColumn<int>("context");
    // Each number becomes its own row named by its digits, so a failure names the context that has
    // no topic.
    for (const int c : {30, 40, 61, 1000, 1020, 2000, 2010, 3000, 4300, 5200, 5211, 5221, 5231,
                        5241, 5300, 5400}) {
      QTest::newRow(qPrintable(QString::number(c))) << c;
    }
  }
  void theNumbersOfTheWindowAndTheDialogsHaveTopics() {
    QFETCH(int, context);
    // PageOfContext gives an empty string for a context with no page.
    QVERIFY(!m_book.PageOfContext(context).isEmpty());
  }

  void everyContextInUseResolves() {
    // The window is built with no addresses and fresh settings, and is never shown; only its
    // widget tree is walked.
    TMainForm form({}, paths());
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<TAboutBox>(&form));
    dialogs.push_back(std::make_unique<TAuthenticateDlg>(&form));
    dialogs.push_back(std::make_unique<TTimeoutDlg>(&form));
    TSaveToHooks hooks;
    // The directory dialog needs a set of hooks; default-constructed ones are enough to build it.
    dialogs.push_back(std::make_unique<TSelectDirDlg>(hooks, &form));
    std::set<int> seen;
    // Each widget, menu and item of the window and of the dialogs: its own context has a topic,
    // and F1 on it finds one (its own or its surroundings').
    for (QWidget* window : std::initializer_list<QWidget*>{&form}) {
      for (const auto& [name, context] : contextsOf(window)) {
        QVERIFY2(!m_book.PageOfContext(context).isEmpty(),
                 qPrintable(name + " " + QString::number(context)));
        seen.insert(context);
      }
      // Every descendant must resolve to some context through NearestHelpContext. Menus and
      // top-level windows are exempt.
      for (QWidget* w : window->findChildren<QWidget*>()) {
        const int c = NearestHelpContext(w);
        QVERIFY2(c != hcNone || qobject_cast<QMenu*>(w) || w->isWindow(),
                 qPrintable(w->objectName() + " " + w->metaObject()->className()));
        if (c != hcNone) QVERIFY(!m_book.PageOfContext(c).isEmpty());
      }
    }
    for (const auto& dialog : dialogs) {
      // Each dialog must carry a context of its own, so F1 anywhere inside it has a topic to fall
      // back on.
      QVERIFY2(HelpContextOf(dialog.get()) != hcNone, dialog->metaObject()->className());
      for (const auto& [name, context] : contextsOf(dialog.get())) {
        QVERIFY2(!m_book.PageOfContext(context).isEmpty(), qPrintable(name));
        seen.insert(context);
      }
    }
    // These contexts must actually be attached to some widget or action, not only have pages in
    // the index.
    for (const int c : {30, 40, 5200, 5211, 5221, 5231, 5241}) QVERIFY(seen.count(c));
  }

  void f1ShowsTheTopicOfTheControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("address box") << "URLs"
                                 << "panes.html";
    QTest::newRow("text box") << "Memo1"
                              << "panes.html";
    QTest::newRow("link list") << "LinkView"
                               << "panes.html";
    QTest::newRow("file list") << "FileView"
                               << "panes.html";
    QTest::newRow("directory pane") << "DirectoryListBox"
                                    << "panes.html";
    QTest::newRow("file pane") << "FileListBox"
                               << "panes.html";
    QTest::newRow("drive box") << "DriveComboBox1"
                               << "panes.html";
    // The toolbar button has no topic of its own, so F1 on it shows the window's page.
    QTest::newRow("a toolbar button: the window's topic") << "SaveToBtn"
                                                          << "main-window.html";
  }
  void f1ShowsTheTopicOfTheControl() {
    QFETCH(QString, control);
    QFETCH(QString, page);
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Activating the window lets setFocus take effect, so F1 reaches the control.
    form.activateWindow();
    QWidget* w = form.findChild<QWidget*>(control);
    QVERIFY(w);
    w->setFocus();
    // Focus may settle on a child of the control, such as the editor inside a combo box; hence the
    // isAncestorOf check.
    QTRY_VERIFY(QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget()));
    pressF1();
    // keyClick delivers the key at once, so the viewer already exists here. Its becoming visible
    // is waited for on the next line.
    QVERIFY(viewer());
    QTRY_VERIFY(viewer()->isVisible());
    QCOMPARE(viewer()->CurrentPage(), page);
    // The viewer is closed so the next row starts with the help hidden.
    viewer()->close();
  }

  void f1OverAMenu_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");  // highlighted item, "" for none
    QTest::addColumn<QString>("page");
    QTest::newRow("File") << "MIFile"
                          << ""
                          << "menu-file.html";
    QTest::newRow("File, New Brivv! highlighted") << "MIFile"
                                                  << "NewBrivv1"
                                                  << "menu-file.html";
    QTest::newRow("Edit, Copy highlighted") << "MIEdit"
                                            << "MIEditCopy"
                                            << "menu-edit.html";
    QTest::newRow("History") << "MIHistory"
                             << ""
                             << "menu-history.html";
    QTest::newRow("Bookmarks") << "MIBookmarks"
                               << ""
                               << "menu-bookmarks.html";
    QTest::newRow("Help, About highlighted") << "MIHelp"
                                             << "About1"
                                             << "menu-help.html";
  }
  void f1OverAMenu() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, page);
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* m = form.menuBar()->findChild<QMenu*>(menu);
    QVERIFY(m);
    // The menu is popped up at a point inside the window, then the test waits until it is the
    // active popup, so F1 goes to it.
    m->popup(form.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(QApplication::activePopupWidget() == m);
    // Highlighting an item still yields the menu's page, as every row with an item expects.
    if (!item.isEmpty()) m->setActiveAction(form.findChild<QAction*>(item));
    pressF1();
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->CurrentPage(), page);
    QTRY_VERIFY(!m->isVisible());  // the menu closed
    viewer()->close();
  }

  // F1 in the select, History and Bookmarks dialogs opens each one's own page.
  void f1InTheListDialogs_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::newRow("Select Files") << "select"
                                  << "select-dialog.html";
    QTest::newRow("History") << "history"
                             << "history-dialog.html";
    QTest::newRow("Bookmarks") << "bookmarks"
                               << "bookmark-editor.html";
  }
  void f1InTheListDialogs() {
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QString shown;
    // The callback runs while the dialog's exec is in progress. It must reject the dialog so exec
    // returns and the test can go on.
    WhenOpen<QDialog>([&shown](QDialog* dlg) {
      dlg->activateWindow();
      (void)QTest::qWaitForWindowActive(dlg);
      // On the dialog's focused control, also where the window manager is slow to activate it.
      QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_F1);
      // Read before the viewer is closed and the dialog rejected. It stays empty when no visible
      // viewer appeared.
      shown = viewer() && viewer()->isVisible() ? viewer()->CurrentPage() : QString();
      if (viewer()) viewer()->close();
      dlg->reject();
    });
    if (dialog == "select") {
      // The Select Files and bookmark dialogs are opened through their actions. The history dialog
      // is built here with one row and run directly.
      form.findChild<QAction*>("SelectFiles1")->trigger();
    } else if (dialog == "bookmarks") {
      form.findChild<QAction*>("Edit1")->trigger();
    } else {
      THistoryDlg history(&form);
      history.SetRows({"http://example.org/"}, 0);
      history.exec();
    }
    // An empty shown means the dialog never opened or F1 showed no help.
    QCOMPARE(shown, page);
  }

  // F1 with a menu-bar title highlighted from the keyboard (its menu opened with its Alt letter,
  // then closed with Esc, which leaves the title highlighted) opens the page of that menu, not
  // the window's.
  void f1OnAMenuBarTitle_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("page");
    QTest::newRow("File") << 'F' << "menu-file.html";
    QTest::newRow("Edit") << 'E' << "menu-edit.html";
    QTest::newRow("History") << 'I' << "menu-history.html";
    QTest::newRow("Bookmarks") << 'K' << "menu-bookmarks.html";
    QTest::newRow("Help") << 'H' << "menu-help.html";
  }
  void f1OnAMenuBarTitle() {
    QFETCH(char, letter);
    QFETCH(QString, page);
    TMainForm form({}, paths());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QMenuBar* bar = form.menuBar();
    // Focus starts in the text box so the Alt letter goes through the main window.
    form.findChild<QWidget*>("Memo1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // After Esc the menu bar keeps focus with the title highlighted. pressF1 therefore sends F1 to
    // the bar, since no popup is open.
    QTRY_VERIFY(bar->hasFocus());
    QVERIFY(bar->activeAction());
    pressF1();
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->CurrentPage(), page);
    viewer()->close();
  }

  // Esc closes the help window; the Index tab, clicked, puts the cursor in its search box.
  void escClosesAndTheIndexTabTakesTyping() {
    THelpViewer* v = ShowHelpContents(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(v));
    QTabBar* tabs = v->Tabs()->tabBar();
    // Clicks the middle of the second tab (the Index), rather than setting the index directly, so
    // the focus change that a click causes is what gets tested.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(v->Tabs()->currentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->SearchBox()));
    // Emptied so that the check below compares exactly what was typed.
    v->SearchBox()->clear();
    QTest::keyClicks(QApplication::focusWidget(), "bookm");
    QCOMPARE(v->SearchBox()->text(), QString("bookm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!v->isVisible());
    // From the contents tree too.
    v = ShowHelpContents(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(v));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!v->isVisible());
  }

  void f1InAModalDialogKeepsTheHelpUsable() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TAboutBox about(&form);
    bool shown = false;
    QWidget* owner = nullptr;
    // Runs while about.exec() is modal. F1 is pressed inside the open About box and the box is
    // then accepted, so exec returns.
    WhenOpen<TAboutBox>([&](TAboutBox* dlg) {
      dlg->activateWindow();
      QTest::keyClick(dlg, Qt::Key_F1);
      shown = viewer() && viewer()->isVisible() && viewer()->CurrentPage() == "about-box.html";
      owner = viewer() ? viewer()->parentWidget() : nullptr;
      dlg->accept();
    });
    about.exec();
    QVERIFY(shown);
    // The help window's parent is the open modal dialog, not the main window.
    QCOMPARE(owner, static_cast<QWidget*>(&about));
  }

  void helpMenuCommands() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Contents opens on tab 0 with more than three top-level entries and some page shown.
    form.findChild<QAction*>("Contents1")->trigger();
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->Tabs()->currentIndex(), 0);
    QVERIFY(viewer()->ContentsTree()->topLevelItemCount() > 3);
    QVERIFY(!viewer()->CurrentPage().isEmpty());
    // Text is put in the search box first to show that Keyword Search empties it and unhides every
    // keyword.
    viewer()->SearchBox()->setText("something");
    form.findChild<QAction*>("KeywordSearch1")->trigger();
    QCOMPARE(viewer()->Tabs()->currentIndex(), 1);
    QCOMPARE(viewer()->SearchBox()->text(), QString());
    int shown = 0;
    for (int i = 0; i < viewer()->KeywordList()->topLevelItemCount(); ++i) {
      shown += !viewer()->KeywordList()->topLevelItem(i)->isHidden();
    }
    QCOMPARE(shown, viewer()->KeywordList()->topLevelItemCount());
    viewer()->close();
  }

  void searchNarrowsAsYouType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");  // the page Enter opens
    QTest::newRow("overwrite") << "overwrite"
                               << "";
    QTest::newRow("upper case") << "OVERWRITE"
                                << "";
    QTest::newRow("a message") << "Sound file not found"
                               << "messages-pages.html";
    QTest::newRow("a file message") << "No Files Selected"
                                    << "messages-files.html";
    QTest::newRow("the terminal program") << "brivv-cli"
                                          << "";
  }
  void searchNarrowsAsYouType() {
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    THelpViewer* v = ShowHelpKeywordSearch(nullptr);
    QLineEdit* box = v->SearchBox();
    box->clear();
    int before = v->KeywordList()->topLevelItemCount();
    // The text is entered one prefix at a time. At each step every visible keyword must contain
    // the prefix, and the number shown must never grow. For "Sound file not found", the count
    // after "So" is at most the count after "S".
    for (int n = 1; n <= typed.size(); ++n) {
      box->setText(typed.left(n));
      int shown = 0;
      for (int i = 0; i < v->KeywordList()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = v->KeywordList()->topLevelItem(i);
        if (item->isHidden()) continue;
        ++shown;
        // simplified drops edge whitespace, so the prefix "Sound " is matched as "Sound".
        QVERIFY(item->text(0).contains(typed.left(n).simplified(), Qt::CaseInsensitive));
      }
      QVERIFY(shown <= before);
      before = shown;
    }
    // before now holds the count for the full text, which must match at least one keyword.
    QVERIFY(before > 0);
    QTest::keyClick(box, Qt::Key_Return);
    // The page Enter opens is compared only where the row names one.
    if (!opened.isEmpty()) QCOMPARE(v->CurrentPage(), opened);
    v->close();
  }

  void everyMessageOfTheProgramIsInTheIndex_data() {
    QTest::addColumn<QString>("message");
    // The fixed words of each message box text the program shows.
    for (const char* m : {"The following Error has occured:",
                          "File(s) may be missing or damaged.",
                          "Correct problem and press",
                          "Remove Partial File",
                          "Deselected Files?",
                          "Clear All URLs?",
                          "Clear History?",
                          "Sound file not found.",
                          "The settings could not be saved",
                          "Delete:",
                          "No Files Selected.",
                          "Move the Selected Files",
                          "Move the Directory",
                          "Unable to move to the Trash",
                          "Move Selected Files",
                          "Copy Selected Files",
                          "Can't Move to the Source Directory",
                          "Can't Copy to the Source Directory",
                          "Replace it?",
                          "Unable to move",
                          "Unable to copy",
                          "Unable to delete directory.",
                          "No Directory Selected.",
                          "holds your home directory",
                          "Unable to create Directory",
                          "Brivv! has timeout waiting for the server to respond.",
                          "Not Found",
                          "Unauthorized"}) {
      QTest::newRow(m) << QString::fromUtf8(m);
    }
  }
  void everyMessageOfTheProgramIsInTheIndex() {
    QFETCH(QString, message);
    // Typed without the closing punctuation, the way one looks a message up.
    while (message.endsWith('.') || message.endsWith(':') || message.endsWith('?')) message.chop(1);
    bool found = false;
    // A case-insensitive substring match in any keyword counts as found.
    for (const THelpKeyword& k : m_book.Keywords()) {
      if (k.Keyword.contains(message, Qt::CaseInsensitive)) found = true;
    }
    QVERIFY(found);
  }

  // A command-line option comes after the window's word it is made of ("overwrite", then
  // "--overwrite"), so typing the word and Enter opens the window's page.
  void anOptionFollowsItsWord() {
    QStringList words;
    for (const THelpKeyword& k : m_book.Keywords()) words << k.Keyword;
    int pairs = 0;
    for (int i = 0; i < words.size(); ++i) {
      if (!words[i].startsWith("--")) continue;
      // Looks for the word without its "--" as a whole keyword, ignoring case. escape makes any
      // regex characters in the word match literally.
      const int plainWord = words.indexOf(QRegularExpression(
          "^" + QRegularExpression::escape(words[i].mid(2)) + "$",
          QRegularExpression::CaseInsensitiveOption));
      if (plainWord < 0) continue;
      ++pairs;
      // The plain word must come before the option in the keyword order.
      QVERIFY2(plainWord < i, qPrintable(words[i]));
      // Nothing but other forms of the same word lies between them.
      for (int j = plainWord + 1; j < i; ++j) {
        // Every keyword between the two must end with the same word, ignoring case.
        QVERIFY2(words[j].toLower().endsWith(words[i].mid(2).toLower()), qPrintable(words[j]));
      }
    }
    // At least three word and option pairs must exist, so the checks above ran on something.
    QVERIFY(pairs >= 3);
    // Opened with "overwrite" already typed. Enter must then open a page that is not one starting
    // with "cli".
    THelpViewer* v = ShowHelpKeywordSearch(nullptr, "overwrite");
    QTest::keyClick(v->SearchBox(), Qt::Key_Return);
    QVERIFY2(!v->CurrentPage().startsWith("cli"), qPrintable(v->CurrentPage()));
    v->close();
  }

  void backAndForward() {
    THelpViewer* v = ShowHelpContext(nullptr, hcMainWindow);
    QCOMPARE(v->CurrentPage(), QString("main-window.html"));
    // Both ShowContext and ShowPage add to the history, which now reads: main-window, menu-file,
    // task-get-new.
    v->ShowContext(hcFileMenu);
    v->ShowPage("task-get-new.html");
    QVERIFY(v->BackButton()->isEnabled());
    QVERIFY(!v->ForwardButton()->isEnabled());
    // Two steps back lead to main-window and enable Forward. One step forward returns to
    // menu-file.
    v->BackButton()->click();
    QCOMPARE(v->CurrentPage(), QString("menu-file.html"));
    v->BackButton()->click();
    QCOMPARE(v->CurrentPage(), QString("main-window.html"));
    QVERIFY(v->ForwardButton()->isEnabled());
    v->ForwardButton()->click();
    QCOMPARE(v->CurrentPage(), QString("menu-file.html"));
    // The contents follow the page shown.
    QCOMPARE(v->ContentsTree()->currentItem()->text(0), QString("The File menu"));
    // A link inside a topic leads to its page.
    emit v->TopicPane()->anchorClicked(QUrl("task-overwrite.html"));
    QCOMPARE(v->CurrentPage(), QString("task-overwrite.html"));
    v->close();
  }

  // F1 with the help closed or open: the contents select the topic's entry, open the folders
  // above it and scroll it into view.
  void contentsFollowTheTopicOfEveryContext() {
    // The first pass closes the viewer after each context; the second reuses the one left open.
    for (const bool closeBetween : {true, false}) {
      for (const auto& [context, page] : m_book.Contexts()) {
        THelpViewer* v = ShowHelpContext(nullptr, context);
        QTRY_VERIFY(v->isVisible());
        QTreeWidget* tree = v->ContentsTree();
        QTreeWidgetItem* item = tree->currentItem();
        QVERIFY2(item, qPrintable(page));
        // Each contents entry keeps its page name in Qt::UserRole.
        QCOMPARE(item->data(0, Qt::UserRole).toString(), page);
        QVERIFY2(item->isSelected(), qPrintable(page));
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
          QVERIFY2(up->isExpanded(), qPrintable(page));
        }
        // Waited for, because the item may scroll into view only after the tree is laid out.
        QTRY_VERIFY2(tree->viewport()->rect().contains(tree->visualItemRect(item)),
                     qPrintable(page));
        if (closeBetween) v->close();
      }
    }
    // A place inside a page selects the page's entry; a page without one changes nothing.
    THelpViewer* v = ShowHelpContext(nullptr, hcFileMenu);
    // The fragment is ignored when matching, so the entry of task-get-new.html is selected.
    v->ShowPage("task-get-new.html#nowhere");
    QCOMPARE(v->ContentsTree()->currentItem()->data(0, Qt::UserRole).toString(),
             QString("task-get-new.html"));
    // help.css has no contents entry, so the selection from the previous page remains.
    v->ShowPage("help.css");
    QCOMPARE(v->ContentsTree()->currentItem()->data(0, Qt::UserRole).toString(),
             QString("task-get-new.html"));
    v->close();
  }

  void aMissingHelpSaysWhereItLooked() {
    // Built directly on an index that does not exist. The topic pane reports the path it looked
    // at, and the contents tree stays empty.
    THelpViewer v(m_tmp.path() + "/nowhere/help-index.txt");
    QVERIFY(v.TopicPane()->toPlainText().contains("nowhere/help-index.txt"));
    QCOMPARE(v.ContentsTree()->topLevelItemCount(), 0);
    v.ShowContext(hcMainWindow);  // nothing to show, nothing breaks
  }

  void indexFileReading() {
    const QString dir = m_tmp.path() + "/book";
    QDir().mkpath(dir);
    QFile index(dir + "/help-index.txt");
    QVERIFY(index.open(QIODevice::WriteOnly));
    // Index format: "#" starts a comment, and [contents] lines read "Title | page". Two more
    // spaces of indent nest an entry under the one above, and a title without "|" is a group with
    // no page. [contexts] lines read "number = page", where spaces around "=" are optional and a
    // non-numeric key such as "x" is dropped.
    index.write(
        "# comment\n[contents]\nFirst | a.html\nGroup\n  Inner | b.html#part\n    Deeper | "
        "c.html\nLast | c.html\n[contexts]\n7 = b.html#part\nx = a.html\n 12=c.html\n");
    index.close();
    QFile a(dir + "/a.html");
    QVERIFY(a.open(QIODevice::WriteOnly));
    // Keywords are split at ";", entities are decoded, and the empty item and the repeated "alpha"
    // are dropped.
    a.write("<meta name=\"keywords\" content=\"alpha; Beta &amp; Co; ; alpha\">");
    a.close();
    THelpBook book;
    QVERIFY(book.Load(dir + "/help-index.txt"));
    // Three top-level entries: First, Group and Last. Group holds Inner, which holds Deeper.
    QCOMPARE(book.Contents().size(), std::size_t(3));
    QCOMPARE(book.Contents()[1].Title, QString("Group"));
    QCOMPARE(book.Contents()[1].Page, QString());
    QCOMPARE(book.Contents()[1].Children[0].Children[0].Page, QString("c.html"));
    // c.html appears twice in the contents but once in Pages(), in first-seen order.
    QCOMPARE(book.Pages(), (QStringList{"a.html", "b.html#part", "c.html"}));
    QCOMPARE(book.PageOfContext(7), QString("b.html#part"));
    QCOMPARE(book.PageOfContext(12), QString("c.html"));
    QCOMPARE(book.Contexts().size(), std::size_t(2));
    // c.html takes the title of its first entry, Deeper, not that of Last.
    QCOMPARE(book.TitleOf("c.html"), QString("Deeper"));
    QStringList words;
    for (const THelpKeyword& k : book.Keywords()) words << k.Keyword;
    // Titles and meta keywords are merged and sorted ignoring case: "alpha" comes first, which a
    // case-sensitive sort would put after the capitals. Group, which has no page, and Last, whose
    // page is already titled Deeper, are absent.
    QCOMPARE(words, (QStringList{"alpha", "Beta & Co", "Deeper", "First", "Inner"}));
  }
};

// A QApplication, not a QCoreApplication, because these tests build widgets.
int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstHelp t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_help.moc"
