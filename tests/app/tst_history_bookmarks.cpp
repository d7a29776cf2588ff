// The window's history in every form (numbered History menu, History dialog, Clear History,
// Clear All URLs) and its bookmarks (editor, Bookmarks menu, file at exit).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/main_form.h"
#include "engine/controller.h"
#include "fixtures/http_server.h"
#include "gui_test_support.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/history_dlg.h"

using namespace brivv;
using brivv::test::HttpRequest;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;
using brivv::test::WhenOpen;

namespace {

// The nine numbered History actions in menu order; historyMenu reads them in this order, so a
// caption's place in its result is its place in the menu. Each name must exist on the form,
// because the lookup result is used without a null check.
const char* const kHistoryNames[] = {"MIHistoryFirst", "MIHistory2", "MIHistory3",
                                     "MIHistory4",     "MIHistory5", "MIHistory6",
                                     "MIHistory7",     "MIHistory8", "MIHistoryLast"};

// The shown numbered History entries as "caption" with "*" for the checked one, then "More".
QStringList historyMenu(TMainForm& form) {
  QStringList out;
  for (const char* name : kHistoryNames) {
    auto* a = form.findChild<QAction*>(name);
    if (a->isVisible()) out << a->text() + (a->isChecked() ? "*" : "");
  }
  // "More" is always added after the numbered captions, and only when More... is visible.
  if (form.findChild<QAction*>("MIMoreHistory")->isVisible()) out << "More";
  return out;
}

// The Bookmarks menu after its separator: entries by caption, submenus as "caption>[...]".
QStringList bookmarkEntries(QMenu* menu, bool afterSpacer) {
  QStringList out;
  // With afterSpacer true, every action up to and including the one named MIBookmarkSpacer is
  // skipped; the spacer itself is never listed because of the continue. If there is no spacer, the
  // result is empty.
  bool on = !afterSpacer;
  for (QAction* a : menu->actions()) {
    if (!on) {
      on = a->objectName() == "MIBookmarkSpacer";
      continue;
    }
    if (a->menu()) {
      out << a->text() + ">[" + bookmarkEntries(a->menu(), false).join(',') + "]";
    } else {
      out << a->text();
    }
  }
  return out;
}

QByteArray readFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  // A file that cannot be opened reads as "(missing)". This keeps an absent file apart from an
  // empty one, so tests can check that nothing was written yet.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void writeFile(const std::string& path, const QByteArray& bytes) {
  // Parent directories are created first, because each run directory from place() is new and
  // empty.
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
  QFile f(QString::fromStdString(path));
  // On failure, QVERIFY returns from this helper only; the failure is recorded and the calling
  // test goes on.
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QTreeWidgetItem* itemByText(TBookmarksDlg& dlg, const QString& text) {
  // An exact, recursive match over the whole tree, so nested items are found too; the first hit
  // wins, and null means no item has that caption.
  const auto found = dlg.BookmarkView->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// The tab count before a label gives its depth, and lines end in CRLF. The root is followed by a
// bookmark, two folders ("Empty" with nothing in it, and "Folder" with one bookmark), and "Outer",
// which holds only the empty folder "Inner".
const QByteArray kSampleFile =
    "Bookmarks\r\n"
    "\tGo!: http://a.example/\r\n"
    "\tEmpty\r\n"
    "\tFolder\r\n"
    "\t\tGo!: http://b.example/\r\n"
    "\tOuter\r\n"
    "\t\tInner\r\n";

}  // namespace

// Every test builds its own form or dialog on fresh settings paths from place(). Only the
// temporary directory, the run counter and the HTTP server are shared between tests.
class TstHistoryBookmarks : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_tmp;
  // Numbers the run directories. It is incremented before use, so the first one is "run1".
  int m_serial = 0;
  // Serves every page the tests visit. Its request log lets tests check which target was really
  // fetched.
  HttpServer m_server;

  TSettingsPaths place() {
    // Each call returns a directory no earlier call used, so history and bookmark files never
    // carry over from one test to the next. The lambda sets both ini options to false for that
    // run.
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial),
                            [](TBrivvIni& ini) {
                              ini.MinimizeWhenBrivving = false;
                              ini.BarkWhenDone = false;
                            });
  }

  // Turns a path into an absolute address on the local server, e.g. "/A" into the server's URL for
  // that target.
  QString url(const char* path) const { return QString::fromStdString(m_server.Url(path)); }

  static void go(TMainForm& form, const QString& address) {
    auto* urls = form.findChild<QComboBox*>("URLs");
    // The address goes in as typed text plus Return, the same way a user starts a visit from the
    // address box.
    urls->lineEdit()->setText(address);
    QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
    // Waits up to 20 s for the controller to be idle, so the page has loaded and history is
    // updated before the caller checks anything.
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
  }

 private slots:
  void initTestCase() {
    // Each page's body echoes its target, so every path gets a different page.
    m_server.SetDefault([](const HttpRequest& r) {
      return HttpResponse::Text("<html><body>page " + r.target + "</body></html>");
    });
  }

  void historyMenuListsTheCurrentEntryFirst() {
    TMainForm form({}, place());
    form.show();
    const QString a = url("/A"), b = url("/B");
    // Before any visit, no numbered entry and no More are shown, and Clear History is greyed.
    QCOMPARE(historyMenu(form), QStringList());
    QVERIFY(!form.findChild<QAction*>("MIClearHistory")->isEnabled());
    go(form, a);
    go(form, b);
    go(form, a);
    // After visiting A, B, A, the newest visit is checked and listed first, and older ones follow
    // with their menu numbers.
    QCOMPARE(historyMenu(form), QStringList({"&1 " + a + "*", "&2 " + b, "&3 " + a}));
    QVERIFY(form.findChild<QAction*>("MIClearHistory")->isEnabled());
    // Back: the menu shows the current entry first and offers More... for the newer one.
    form.findChild<QAction*>("MIHistoryBack")->trigger();
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    // After Back, the current entry B leads the list. Only older entries are numbered after it,
    // and the newer A is reached through More.
    QCOMPARE(historyMenu(form), QStringList({"&1 " + b + "*", "&2 " + a, "More"}));
    // A numbered entry goes there.
    form.findChild<QAction*>("MIHistory2")->trigger();
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QCOMPARE(form.findChild<QComboBox*>("URLs")->currentText(), a);
    // History indices count from the oldest visit. The second menu entry after Back is the first
    // A, which is index 0.
    QCOMPARE(form.Controller().History.Current(), 0);
    // Clear asks first, then hides the entries.
    QString asked;
    form.MessageOverride = [&asked](TMessageKind, const QString& text, TPaneButtons buttons) {
      asked = text;
      // The reply is OK only when OK and Cancel are offered, so a prompt with other buttons would
      // count as declined and the entries would stay.
      return buttons == TPaneButtons::OkCancel ? mrOk : mrCancel;
    };
    form.findChild<QAction*>("MIClearHistory")->trigger();
    QCOMPARE(asked, QString("Clear History?"));
    QCOMPARE(historyMenu(form), QStringList());
    QVERIFY(!form.findChild<QAction*>("MIClearHistory")->isEnabled());
    // Clearing also empties the back history, so Back is greyed.
    QVERIFY(!form.findChild<QAction*>("MIHistoryBack")->isEnabled());
  }

  void moreOpensTheHistoryDialogNewestFirst() {
    TMainForm form({}, place());
    form.show();
    QStringList visited;
    // Twelve visits, /p0 to /p11, kept in visiting order so the dialog rows can be checked against
    // them.
    for (int i = 0; i < 12; ++i) {
      visited << url(qPrintable(QStringLiteral("/p%1").arg(i)));
      go(form, visited.back());
    }
    // The menu shows at most nine numbered entries, so twelve visits give nine captions plus
    // "More".
    QCOMPARE(historyMenu(form).size(), 10);  // nine entries and More...
    form.findChild<QToolButton*>("HistoryBackSB")->click();
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QStringList rows;
    int selected = -1;
    QString title;
    // The handler is registered before the trigger, because the dialog is modal and it must act
    // while the dialog is open.
    WhenOpen<THistoryDlg>([&](THistoryDlg* dlg) {
      title = dlg->windowTitle();
      for (int r = 0; r < dlg->HistoryListBox->count(); ++r) {
        rows << dlg->HistoryListBox->item(r)->text();
      }
      selected = dlg->SelectedRow();
      // Rows run newest first, so row r is history index 11 − r. Row 4 is /p7, index 7, which the
      // checks below expect.
      dlg->HistoryListBox->setCurrentRow(4);
      dlg->OKBtn->click();
    });
    form.findChild<QAction*>("MIMoreHistory")->trigger();
    QCOMPARE(title, QString("History"));
    QStringList newestFirst = visited;
    std::reverse(newestFirst.begin(), newestFirst.end());
    QCOMPARE(rows, newestFirst);
    // Back from /p11 made /p10 current, and /p10 is row 1.
    QCOMPARE(selected, 1);  // the entry Back went to
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QCOMPARE(form.findChild<QComboBox*>("URLs")->currentText(), visited[7]);
    QCOMPARE(form.Controller().History.Current(), 7);
    // Cancel changes nothing.
    WhenOpen<THistoryDlg>([](THistoryDlg* dlg) {
      // Picking row 0 and then pressing Cancel must leave the current index at 7.
      dlg->HistoryListBox->setCurrentRow(0);
      dlg->CancelBtn->click();
    });
    form.findChild<QAction*>("MIMoreHistory")->trigger();
    QCOMPARE(form.Controller().History.Current(), 7);
  }

  void historyDialogDoubleClickAndCentredButtons() {
    THistoryDlg dlg;
    // Two rows, with row 1 preselected.
    dlg.SetRows({"http://a/", "http://b/"}, 1);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The odd width 517 tests the rounding. The button group's left edge must equal (panel width −
    // group width) / 2 with integer division at every width.
    for (int width : {300, 517, 800}) {
      dlg.resize(width, 300);
      QApplication::processEvents();
      const int group = dlg.ButtonGroup->width();
      QCOMPARE(dlg.ButtonGroup->x(), (dlg.Panel1->width() - group) / 2);
    }
    // A double click with a row selected ends the dialog with OK.
    dlg.HistoryListBoxDblClick();
    QCOMPARE(dlg.result(), int(mrOk));
    // With no row at all there is nothing to choose.
    dlg.SetRows({}, -1);
    dlg.show();
    dlg.HistoryListBoxDblClick();
    QCOMPARE(dlg.result(), int(mrCancel));
  }

  // The History dialog, as the mouse uses it: a double click anywhere in the list (on a row or
  // on the blank space below the last) ends it with OK and the selected row; a click on blank
  // space leaves the row selected, so OK still opens it.
  void historyDialogMouse_data() {
    // "clicks" is a script of steps separated by ", ": "double X" or "click X", where X is "blank"
    // or "row N", then "ok" or "cancel" as the last button.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("chosen");
    // The dialog opens with row 1 of three selected, so any result that keeps the selection
    // reports 1.
    QTest::newRow("double click on the third row") << "double row 2" << int{mrOk} << 2;
    QTest::newRow("double click on blank space: the selected row") << "double blank" << int{mrOk}
                                                                   << 1;
    QTest::newRow("click on blank space, then OK") << "click blank, ok" << int{mrOk} << 1;
    QTest::newRow("click on the first row, then Cancel") << "click row 0, cancel" << int{mrCancel}
                                                         << 0;
  }
  void historyDialogMouse() {
    QFETCH(QString, clicks);
    QFETCH(int, result);
    QFETCH(int, chosen);
    // −2 matches no expected row, so a call that never sets the output is caught.
    int got = -2;
    WhenOpen<THistoryDlg>([&clicks](THistoryDlg* dlg) {
      QListWidget* list = dlg->HistoryListBox;
      QWidget* viewport = list->viewport();
      // A point 8 px in and 4 px above the viewport's bottom edge. The check below makes sure no
      // row covers it, so it really is blank space.
      const QPoint blank(8, viewport->height() - 4);
      const auto at = [&](const QString& where) {
        if (!where.startsWith("row")) return blank;
        // "row N" maps to the centre of row N (mid(4) skips "row "); any other target maps to the
        // blank point.
        return list->visualItemRect(list->item(where.mid(4).toInt())).center();
      };
      QVERIFY(!list->itemAt(blank));
      for (const QString& step : clicks.split(", ")) {
        if (step.startsWith("double ")) {
          // As the mouse sends it: a click, then the second press as a double click.
          QTest::mouseClick(viewport, Qt::LeftButton, {}, at(step.mid(7)));
          // A real double click reaches the widget as a press-release followed by a double-click
          // event, so both are sent to the same point.
          QTest::mouseDClick(viewport, Qt::LeftButton, {}, at(step.mid(7)));
        } else if (step.startsWith("click ")) {
          QTest::mouseClick(viewport, Qt::LeftButton, {}, at(step.mid(6)));
        } else {
          // Any step other than "ok" clicks Cancel.
          QTest::mouseClick(step == "ok" ? dlg->OKBtn : dlg->CancelBtn, Qt::LeftButton);
        }
      }
      // A double click that did nothing leaves the dialog open.
      if (dlg->isVisible()) dlg->done(-1);
    });
    const TModalResult answer = ShowHistoryList(
        nullptr, {"http://c.example/", "http://b.example/", "http://a.example/"}, 1, &got);
    QCOMPARE(int{answer}, result);
    QCOMPARE(got, chosen);
  }

  void clearAllUrlsAsksYesOrNo() {
    TMainForm form({}, place());
    form.show();
    go(form, url("/A"));
    auto* urls = form.findChild<QComboBox*>("URLs");
    TPaneButtons shown{};
    form.MessageOverride = [&shown](TMessageKind, const QString&, TPaneButtons buttons) {
      // The handler records which buttons were offered and declines with No.
      shown = buttons;
      return mrNo;
    };
    form.findChild<QToolButton*>("SpeedButton1")->click();
    QCOMPARE(form.MessagesShown.back(), QString("Clear All URLs?"));
    QVERIFY(shown == TPaneButtons::YesNo);
    // No leaves both address box items in place.
    QCOMPARE(urls->count(), 2);
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrYes; };
    form.findChild<QToolButton*>("SpeedButton1")->click();
    QCOMPARE(urls->count(), 0);
    // Yes empties the list of items but keeps the typed address, and it also clears the History
    // menu.
    QCOMPARE(urls->currentText(), url("/A"));
    QCOMPARE(historyMenu(form), QStringList());
  }

  void typingIntoAnEmptyAddressBoxEnablesAdd() {
    TMainForm form({}, place());
    form.show();
    auto* urls = form.findChild<QComboBox*>("URLs");
    auto* add = form.findChild<QAction*>("MIBookmarksAdd");
    urls->lineEdit()->clear();
    // Add follows the address text on each keystroke: it is greyed when the text is empty and
    // enabled once one character is typed.
    QVERIFY(!add->isEnabled());
    QTest::keyClick(urls->lineEdit(), Qt::Key_X);
    QVERIFY(add->isEnabled());
    QTest::keyClick(urls->lineEdit(), Qt::Key_Backspace);
    QVERIFY(!add->isEnabled());
  }

  void addIntoAMissingFileWritesTwoLinesAtExit() {
    const TSettingsPaths paths = place();
    {
      // The form is opened with this address, and Add bookmarks the address as it stands.
      TMainForm form({QStringLiteral("example.org/page")}, paths);
      form.show();
      QMenu* menu = form.findChild<QMenu*>("MIBookmarks");
      QCOMPARE(bookmarkEntries(menu, true), QStringList());
      form.findChild<QAction*>("MIBookmarksAdd")->trigger();
      QCOMPARE(bookmarkEntries(menu, true), QStringList({"Go!: example.org/page"}));
      // Add changes the menu at once, but the file is not written yet.
      QCOMPARE(readFile(paths.BookmarkFile()), QByteArray("(missing)"));
    }
    // Leaving the scope destroys the form, which writes the file: the root line, then one
    // tab-indented entry, each ending in CRLF.
    QCOMPARE(readFile(paths.BookmarkFile()),
             QByteArray("Bookmarks\r\n\tGo!: example.org/page\r\n"));
  }

  void menuSkipsEmptyFoldersAndAnEntryRetrievesItsAddress() {
    const TSettingsPaths paths = place();
    QByteArray file = kSampleFile;
    // A "&" in the address checks both the menu escaping and the bytes that are requested.
    file.replace("http://a.example/", m_server.Url("/a&b").c_str());
    writeFile(paths.BookmarkFile(), file);
    TMainForm form({}, paths);
    form.show();
    QMenu* menu = form.findChild<QMenu*>("MIBookmarks");
    const QString a = url("/a&b");
    QCOMPARE(bookmarkEntries(menu, true),
             QStringList({"Go!: " + QString(a).replace("&", "&&"),
                          "Folder>[Go!: http://b.example/]", "Outer>[]"}));
    for (QAction* entry : menu->actions()) {
      // Only top-level actions are scanned, so only the first bookmark is triggered; Folder's
      // bookmark sits inside its submenu.
      if (entry->text().startsWith("Go!: ")) entry->trigger();
    }
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QCOMPARE(form.findChild<QComboBox*>("URLs")->currentText(), a);
    // The server must receive "/a&b" itself, not the doubled menu text.
    QCOMPARE(m_server.Requests().back().target, std::string("/a&b"));
  }

  void aLevelErrorIsShownAndTheRestIsKept() {
    const TSettingsPaths paths = place();
    // "X" is indented with four spaces instead of tabs, so its level is invalid.
    const QByteArray original = "Bookmarks\r\n    X\r\n\tGo!: http://kept/\r\n";
    writeFile(paths.BookmarkFile(), original);
    QStringList shown;
    {
      TBookmarksDlg dlg(paths.BookmarkFile(),
                        [&shown](TMessageKind, const QString& text, TMessageButtons) {
                          shown << text;
                          return mrOk;
                        });
      QCOMPARE(dlg.BookmarkView->topLevelItemCount(), 1);
      // Loading stops at the bad line, so even the valid bookmark after it is not shown.
      QCOMPARE(dlg.BookmarkView->topLevelItem(0)->childCount(), 0);
    }
    QCOMPARE(shown, QStringList({"Invalid level (4) for item \"X\""}));
    // The file is left byte for byte as it was, even after the dialog is destroyed.
    QCOMPARE(readFile(paths.BookmarkFile()), original);
  }

  void editorRules() {
    const TSettingsPaths paths = place();
    writeFile(paths.BookmarkFile(), kSampleFile);
    QStringList asked;
    TModalResult answer = mrOk;
    TBookmarksDlg dlg(paths.BookmarkFile(),
                      [&](TMessageKind, const QString& text, TMessageButtons) {
                        asked << text;
                        return answer;
                      });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTreeWidget* view = dlg.BookmarkView;
    QTreeWidgetItem* root = view->topLevelItem(0);
    QVERIFY(root->isExpanded());
    // The dialog fixes these view settings; the test pins them.
    QCOMPARE(view->indentation(), 19);
    QVERIFY(!view->rootIsDecorated());
    // Item data at UserRole + 1 is 0 on the root and 2 on the first bookmark, as the test expects.
    QCOMPARE(root->data(0, Qt::UserRole + 1).toInt(), 0);
    QTreeWidgetItem* a = itemByText(dlg, "Go!: http://a.example/");
    QTreeWidgetItem* b = itemByText(dlg, "Go!: http://b.example/");
    QTreeWidgetItem* folder = itemByText(dlg, "Folder");
    QCOMPARE(a->data(0, Qt::UserRole + 1).toInt(), 2);

    // The root: no Delete, no Ctrl+Delete, no editing, no Go!.
    view->setCurrentItem(root);
    QVERIFY(!dlg.DeleteBtn->isEnabled());
    QVERIFY(!dlg.GoBtn->isEnabled());
    QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
    // Ctrl+Delete on the root does nothing, so no question is asked.
    QVERIFY(asked.isEmpty());
    QVERIFY(!dlg.BookmarkViewEditing(root));
    QVERIFY(!dlg.BookmarkViewEditing(a));
    // In-place renaming is refused for the root and for bookmarks, and allowed for folders.
    QVERIFY(dlg.BookmarkViewEditing(folder));
    QCOMPARE(dlg.SelectedBookmarkUrl(), std::string());

    // A bookmark: Go! and Delete; Cancel keeps it, OK removes it.
    view->setCurrentItem(a);
    QVERIFY(dlg.DeleteBtn->isEnabled() && dlg.GoBtn->isEnabled());
    QCOMPARE(dlg.SelectedBookmarkUrl(), std::string("http://a.example/"));
    answer = mrCancel;
    // With the answer set to Cancel, Ctrl+Delete asks once by label and the bookmark stays.
    QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(asked, QStringList({"Delete: \"Go!: http://a.example/\"?"}));
    QVERIFY(itemByText(dlg, "Go!: http://a.example/"));

    // Drag and drop: never on a bookmark or into its own subtree; on the root at the end.
    QVERIFY(!dlg.BookmarkViewDragOver(a, b));
    QVERIFY(!dlg.BookmarkViewDragOver(folder, folder));
    QVERIFY(dlg.BookmarkViewDragOver(b, root));
    dlg.BookmarkViewDragDrop(b, root);
    // Dropping on the root appends the item last, both in the widget and in the dialog's Tree()
    // model.
    QCOMPARE(root->child(root->childCount() - 1), b);
    QCOMPARE(dlg.Tree().Root()->Children.back()->Text, std::string("Go!: http://b.example/"));
    QTreeWidgetItem* outer = itemByText(dlg, "Outer");
    QTreeWidgetItem* inner = itemByText(dlg, "Inner");
    // Dropping Outer onto its own child Inner is ignored, so the parent links do not change.
    dlg.BookmarkViewDragDrop(outer, inner);
    QCOMPARE(outer->parent(), root);
    QCOMPARE(inner->parent(), outer);

    // New Folder with a bookmark inside a folder selected: in that folder, last, being edited.
    dlg.BookmarkViewDragDrop(b, folder);
    dlg.BookmarkViewDragDrop(a, folder);
    view->setCurrentItem(b);
    // Button1 makes a new folder. With bookmark b selected inside Folder, the new folder goes into
    // Folder, last, with its editor open.
    dlg.Button1->click();
    QTreeWidgetItem* made = view->currentItem();
    QCOMPARE(made->text(0), QString("New Folder"));
    QCOMPARE(made->parent(), folder);
    QCOMPARE(folder->indexOfChild(made), folder->childCount() - 1);
    auto* editor = view->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("Named");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(made->text(0), QString("Named"));
    // Committing the editor renames the model node too, and the node stays a folder.
    QCOMPARE(dlg.NodeOf(folder)->Children.back()->Text, std::string("Named"));
    QVERIFY(!dlg.NodeOf(folder)->Children.back()->IsBookmark);

    // A label is one line at its node's level: leading blanks go, and a blank one is refused.
    for (const auto& [typed, kept] :
         {std::pair<const char*, const char*>{"  Music", "Music"}, {"   ", "Music"}}) {
      // Renaming "  Music" stores "Music". A label of only blanks is refused and keeps the
      // previous name.
      view->editItem(made);
      auto* rename = view->findChild<QLineEdit*>();
      QVERIFY(rename);
      rename->selectAll();
      QTest::keyClicks(rename, typed);
      QTest::keyClick(rename, Qt::Key_Return);
      QTRY_COMPARE(made->text(0), QString(kept));
      QCOMPARE(dlg.NodeOf(made)->Text, std::string(kept));
    }
  }

  // The editor's buttons and Ctrl+Delete act on the selected node only: after a click on the
  // blank space of the tree nothing is selected (the last node clicked stays current), so
  // Delete and Go! are greyed, Ctrl+Delete asks nothing, and New Folder goes into the root.
  void editorCommandsFollowTheSelection() {
    const TSettingsPaths paths = place();
    writeFile(paths.BookmarkFile(), kSampleFile);
    QStringList asked;
    TBookmarksDlg dlg(paths.BookmarkFile(),
                      [&](TMessageKind, const QString& text, TMessageButtons) {
                        asked << text;
                        return mrCancel;
                      });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTreeWidget* view = dlg.BookmarkView;
    QWidget* viewport = view->viewport();
    const QPoint blank(40, viewport->height() - 6);
    // The blank point must miss every item; otherwise the clicks on blank space would select a
    // node.
    QVERIFY(!view->itemAt(blank));
    const auto click = [&](QTreeWidgetItem* item) {
      QTest::mouseClick(viewport, Qt::LeftButton, {},
                        item ? view->visualItemRect(item).center() : blank);
    };
    QTreeWidgetItem* a = itemByText(dlg, "Go!: http://a.example/");
    click(a);
    QVERIFY(dlg.DeleteBtn->isEnabled() && dlg.GoBtn->isEnabled());
    click(nullptr);
    // A click on blank space clears the selection, even though the last clicked node stays
    // current.
    QVERIFY(view->selectedItems().isEmpty());
    QVERIFY(!dlg.DeleteBtn->isEnabled());
    QVERIFY(!dlg.GoBtn->isEnabled());
    QCOMPARE(dlg.SelectedBookmarkUrl(), std::string());
    QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
    // With nothing selected, Ctrl+Delete asks nothing.
    QCOMPARE(asked, QStringList());

    // New Folder after a folder was clicked and then blank space: into the root, last.
    QTreeWidgetItem* folder = itemByText(dlg, "Folder");
    click(folder);
    click(nullptr);
    QTest::mouseClick(dlg.Button1, Qt::LeftButton);
    QTreeWidgetItem* made = view->selectedItems().value(0);
    QVERIFY(made);
    QCOMPARE(made->text(0), QString("New Folder"));
    QCOMPARE(made->parent(), view->topLevelItem(0));
    // Folder still holds only its own bookmark, so the new folder went into the root.
    QCOMPARE(folder->childCount(), 1);
    // The new folder is selected: Delete asks about it.
    if (QLineEdit* editor = view->findChild<QLineEdit*>()) QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(dlg.DeleteBtn->isEnabled());
    QTest::mouseClick(dlg.DeleteBtn, Qt::LeftButton);
    // The answer is Cancel, so only the question is checked.
    QCOMPARE(asked, QStringList({"Delete: \"New Folder\"?"}));
  }

  // Add bookmarks the address box's own bytes, as Go requests them: an 8-bit address is not
  // turned into UTF-8.
  void addKeepsTheAddressBytes() {
    const TSettingsPaths paths = place();
    // \xE9 is a single 8-bit byte, not UTF-8. The model and the file must both keep exactly this
    // byte.
    const std::string latin1 = "http://example.org/caf\xE9.html";
    {
      TMainForm form({}, paths);
      form.show();
      form.SetAddressText(latin1);
      form.findChild<QAction*>("MIBookmarksAdd")->trigger();
      // The model text is checked before the form closes; the file is checked after.
      QCOMPARE(QByteArray::fromStdString(form.BookmarksDlg().Tree().Root()->Children.back()->Text),
               QByteArray::fromStdString("Go!: " + latin1));
    }
    QCOMPARE(readFile(paths.BookmarkFile()),
             QByteArray::fromStdString("Bookmarks\r\n\tGo!: " + latin1 + "\r\n"));
  }

  void closeAfterDeleteStillRemovesFromMenuAndFile() {
    const TSettingsPaths paths = place();
    writeFile(paths.BookmarkFile(), kSampleFile);
    {
      TMainForm form({}, paths);
      form.show();
      // The deletion question goes through the form's handler and is answered OK. It is recorded
      // in MessagesShown, which the check below reads.
      form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
      WhenOpen<TBookmarksDlg>([](TBookmarksDlg* dlg) {
        dlg->BookmarkView->setCurrentItem(itemByText(*dlg, "Go!: http://b.example/"));
        dlg->DeleteBtn->click();
        dlg->CloseBtn->click();
      });
      form.findChild<QAction*>("Edit1")->trigger();
      QCOMPARE(form.MessagesShown.back(), QString("Delete: \"Go!: http://b.example/\"?"));
      QCOMPARE(bookmarkEntries(form.findChild<QMenu*>("MIBookmarks"), true),
               QStringList({"Go!: http://a.example/", "Outer>[]"}));
      // Deleting and closing must not start a visit.
      QVERIFY(form.Controller().Idle());
    }
    // Empty folders stay in the file even though the menu hides them; only b's line is gone.
    QCOMPARE(readFile(paths.BookmarkFile()),
             QByteArray("Bookmarks\r\n\tGo!: http://a.example/\r\n\tEmpty\r\n\tFolder\r\n"
                        "\tOuter\r\n\t\tInner\r\n"));
  }

  void goInTheEditorRetrievesTheSelectedBookmark() {
    const TSettingsPaths paths = place();
    writeFile(paths.BookmarkFile(),
              "Bookmarks\r\n\tGo!: " + QByteArray(m_server.Url("/chosen").c_str()) + "\r\n");
    TMainForm form({}, paths);
    form.show();
    WhenOpen<TBookmarksDlg>([](TBookmarksDlg* dlg) {
      QTreeWidgetItem* root = dlg->BookmarkView->topLevelItem(0);
      // The file's one bookmark is the root's first child.
      dlg->BookmarkView->setCurrentItem(root->child(0));
      dlg->GoBtn->click();
    });
    form.findChild<QAction*>("Edit1")->trigger();
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QCOMPARE(form.findChild<QComboBox*>("URLs")->currentText(), url("/chosen"));
    // The server log proves that Go! fetched the selected bookmark's address.
    QCOMPARE(m_server.Requests().back().target, std::string("/chosen"));
  }
};

int main(int argc, char** argv) {
  // Called before QApplication is created.
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstHistoryBookmarks t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_history_bookmarks.moc"
