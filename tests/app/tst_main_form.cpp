// The main window: its controls at start, the start sequence, Go against a local server, the
// command groups following the lists, Get New into the save-to directory, and what the
// window stores when it closes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/splash_form.h"
#include "app/startup.h"
#include "app/timeout_dlg.h"
#include "engine/controller.h"
#include "engine/http.h"
#include "fixtures/http_server.h"
#include "fixtures/process.h"
#include "gui_test_support.h"
#include "lists/qt/entry_list_view.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/save_to_widgets.h"
#include "settings/qt/options_dlg.h"

using namespace brivv;
using brivv::test::HttpRequest;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;
using brivv::test::WhenOpen;
using namespace std::chrono_literals;

namespace {

// The page served at /index.html links three files (a.zip, b.zip and c.jpg) and two pages, so
// after Go the file list has 3 rows and the link list 2. The heading's text is what the memo
// checks look for.
const char* const kPage =
    "<html><head><title>Files</title></head><body>"
    "<h1>Holiday pictures</h1><p>Some text.</p>"
    "<a href=\"a.zip\">First archive</a> <a href=\"b.zip\">Second</a> <a href=\"c.jpg\">Pic</a>"
    "<a href=\"next.html\">Next page</a> <a href=\"other.html\">Other</a>"
    "</body></html>";

// Returns the caption of the kinds of object that the table of captions names, and an empty string
// for any other kind. That way a row with an empty caption also matches a control that has no
// caption at all.
QString widgetText(QObject* o) {
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
  if (auto* a = qobject_cast<QAction*>(o)) return a->text();
  if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
  if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
  return {};
}

// Widgets and actions report their own enabled state; any other object counts as disabled.
bool enabledOf(QObject* o) {
  if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
  if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
  return false;
}

// Only widgets give a tooltip here, so the table's menu rows, which are actions, must list an
// empty hint.
QString hintOf(QObject* o) {
  if (auto* w = qobject_cast<QWidget*>(o)) return w->toolTip();
  return {};  // menu items carry no hints
}

}  // namespace

// One HttpServer serves every slot, and the handlers registered by initTestCase and by earlier
// slots stay in place for the later ones. Slots that hold responses call Rearm before and after
// their work so that no held state leaks between tests.
class TstMainForm : public QObject {
  Q_OBJECT

 private:
  // The root for every settings and download directory the tests create; each run gets its own
  // subdirectory under it.
  QTemporaryDir m_tmp;
  // Raised by each place() call and by the shared-store test, so every window gets a fresh "runN"
  // or "sharedN" directory and never sees another test's files.
  int m_serial = 0;

  // Fresh settings and save-to directories for one window.
  struct Place {
    // The settings and data locations of one test window.
    TSettingsPaths Paths;
    // The download directory that a window built on Paths opens at start, as windowAtStart checks.
    QString SaveTo;
  };
  // Each call creates base = run1, run2 and so on, and writes settings there with
  // MinimizeWhenBrivving and BarkWhenDone both off. Every window a test builds from these Paths
  // starts with those two options turned off.
  Place place() {
    const QString base = m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial);
    Place p;
    p.Paths = test::SettingsIn(base, [](TBrivvIni& ini) {
      ini.MinimizeWhenBrivving = false;
      ini.BarkWhenDone = false;
    });
    p.SaveTo = base + "/downloads";
    return p;
  }

  // The handler keeps its own copy of the body, so it still answers after serve returns. Every
  // request for the path gets the body as a text response.
  void serve(const std::string& path, std::string body) {
    m_server.On(path, [body](const HttpRequest&) { return HttpResponse::Text(body); });
  }
  // The full address of a path on the local server, as typed into the address box or compared with
  // it.
  QString url(const char* path) const { return QString::fromStdString(m_server.Url(path)); }

  // Returns the named child of any kind, or null when there is none, so controlsAtStart can report
  // the missing name.
  static QObject* find(TMainForm& form, const QString& name) {
    if (QObject* o = form.findChild<QObject*>(name)) return o;
    return nullptr;
  }

  // Polls for up to 20 seconds until the controller reports idle. Because QVERIFY returns only
  // from this helper, a timeout is recorded as a failure while the calling slot goes on.
  static void waitIdle(TMainForm& form) {
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
  }

 private slots:
  // The three files differ in size (3000, 5000 and 700 bytes), so a file's size on disk shows
  // which download produced it, or that none did.
  void initTestCase() {
    serve("/index.html", kPage);
    serve("/a.zip", std::string(3000, 'a'));
    serve("/b.zip", std::string(5000, 'b'));
    serve("/c.jpg", std::string(700, 'c'));
  }

  // Each row gives the object name, the caption with its & letter, the tooltip, and the enabled
  // state right after construction. Commands that need listed files or links, history entries or a
  // running transfer start disabled.
  void controlsAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    const auto row = [](const char* name, const char* caption, const char* hint, bool enabled) {
      QTest::newRow(name) << QString(name) << QString(caption) << QString(hint) << enabled;
    };
    // Back and Forward start disabled because the history is still empty.
    row("HistoryBackSB", "&Back", "Go Back to the Previous URL", false);
    // The letter of Foward is W (F is the File menu's); Follow All has none left (A is Get All's,
    // L the address box's).
    row("HistoryForwardSB", "Fo&ward", "Go Foward to the Next URL", false);
    row("GetNewFilesSB", "&New", "Get New Files", false);
    row("GetSelectedFilesSB", "&Selected", "Get Selected Files", false);
    row("GetAllFilesSB", "&All", "Get All Files", false);
    row("DeselectAllFilesSB", "&Deselect", "Deselect All Files", false);
    row("FollowSelectedLinksSB", "Selec&ted", "Follow All Selected Links", false);
    row("FollowAllLinksSB", "All", "Follow All Local Links", false);
    row("SaveToBtn", "Sa&ve To", "Save To Location", true);
    row("OptionsSB", "&Options", "Edit Options", true);
    row("Label1", "&Location (URL):", "", true);
    row("GoButton", "", "Go! to URL", true);
    row("CancelBtn", "", "Cancel", false);
    row("SpeedButton1", "", "Clear URLs", true);
    row("LinkViewBox", "Links:", "", true);
    row("FileViewBox", "Files:", "", true);
    row("MemoBox", "HTML Text Only:", "", true);
    row("SaveToBox", "Save To Location:", "", true);
    row("FileLabel", "(Done)", "", true);
    row("Label2", "Progress:", "", true);
    // Menus.
    row("MIFile", "&File", "", true);
    row("NewBrivv1", "New Brivv!", "", true);
    row("StartBrowser1", "Open Web &Browser...", "", true);
    row("Refresh1", "&Refresh", "", true);
    row("Options2", "&Options...", "", true);
    row("Exit1", "E&xit", "", true);
    row("MIEdit", "&Edit", "", true);
    row("MIEditCopy", "&Copy", "", true);
    row("MIEditPaste", "&Paste", "", true);
    row("MIEditSelectAll", "Select &All", "", true);
    row("Select1", "Select &Links...", "", true);
    row("SelectFiles1", "Select &Files...", "", true);
    row("MIHistory", "H&istory", "", true);
    row("MIHistoryForward", "&Foward", "", false);
    row("MIHistoryBack", "&Back", "", false);
    row("MIClearHistory", "&Clear", "", false);
    // The numbered history items run from &1 to &9 and are hidden at start, as windowAtStart
    // checks.
    row("MIHistoryFirst", "&1", "", false);
    row("MIHistoryLast", "&9", "", false);
    row("MIMoreHistory", "&More...", "", false);
    row("MIBookmarks", "Boo&kmarks", "", true);
    row("MIBookmarksAdd", "&Add", "", true);  // the address box shows the home page
    row("Edit1", "&Edit...", "", true);
    row("MIHelp", "&Help", "", true);
    row("Contents1", "&Contents", "", true);
    row("KeywordSearch1", "&Keyword Search", "", true);
    row("About1", "&About...", "", true);
    // Popup menus.
    row("UrlPMBack", "&Back", "", false);
    row("UrlPMForward", "&Forward", "", false);
    row("UrlPMCopy", "&Copy", "", true);
    row("UrlPMPaste", "&Paste", "", true);
    row("UrlPMSelectAll", "Select &All", "", true);
    row("LinkPMBack", "&Back", "", false);
    row("LinkPMForward", "&Foward", "", false);
    row("MIFollowSelectedLinks", "Follow &Selected Links", "", false);
    row("MIFollowAllLinks", "Follow &All Links", "", false);
    row("MILinkProperties", "&Properties...", "", true);
    row("FilePMBack", "&Back", "", false);
    row("FilePMForward", "&Foward", "", false);
    row("MIGetNewFiles", "Get &New Files", "", false);
    row("MIGetSelectedFiles", "Get &Selected Files", "", false);
    row("MIGetAllFiles", "Get &All Files", "", false);
    row("MIDeselectAllFiles", "&Deselect Files", "", false);
    row("MIFileProperties", "&Properties...", "", true);
    row("CreateDirectory1", "&Create Directory", "", true);
    row("MIFilesMove", "&Move To...", "", false);
    row("MIFilesCopy", "&Copy To...", "", false);
    row("MIFilesDelete", "&Delete...", "", false);
    row("Properties1", "&Properties...", "", true);
    row("CreateDirectory2", "&Create Directory...", "", true);
    row("DeleteDirectory1", "&Delete Directory...", "", true);
    row("Preferences1", "&Properties...", "", true);
  }
  // The window is never shown here, so each row describes only the state the constructor leaves
  // behind.
  void controlsAtStart() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    const Place p = place();
    TMainForm form({}, p.Paths);
    QObject* o = find(form, name);
    QVERIFY2(o, qPrintable(name));
    QCOMPARE(widgetText(o), caption);
    QCOMPARE(hintOf(o), hint);
    QCOMPARE(enabledOf(o), enabled);
  }

  // Checks the rest of the starting state: the named parts exist, the memo is read-only, the
  // progress bar runs from 0 to 100, the file label's colour is set, and the history and refresh
  // shortcuts are in place.
  void windowAtStart() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    QCOMPARE(form.windowTitle(), QString("Brivv!"));
    for (const char* name : {"URLs", "Memo1", "LinkView", "FileView", "StatusBar1", "FProgressBar",
                             "DogRun", "DirLabel", "DirectoryListBox", "FileListBox",
                             "DriveComboBox1", "Splitter1", "LinkFileSplitter", "Panel9", "LinkPM",
                             "FilePM", "UrlPM", "SaveToFilesPM", "SaveToDirPM"}) {
      QVERIFY2(form.findChild<QObject*>(name), name);
    }
    QCOMPARE(form.findChild<QComboBox*>("URLs")->toolTip(), QString("URL"));
    QVERIFY(form.findChild<QPlainTextEdit*>("Memo1")->isReadOnly());
    auto* bar = form.findChild<QProgressBar*>("FProgressBar");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(form.findChild<QLabel*>("FileLabel")->palette().color(QPalette::WindowText),
             QColor(0, 0, 128));
    QCOMPARE(form.findChild<QAction*>("MIHistoryBack")->shortcut(),
             QKeySequence(Qt::ALT | Qt::Key_Left));
    QCOMPARE(form.findChild<QAction*>("MIHistoryForward")->shortcut(),
             QKeySequence(Qt::ALT | Qt::Key_Right));
    QCOMPARE(form.findChild<QAction*>("Refresh1")->shortcut(), QKeySequence(Qt::Key_F5));
    // The two Properties items carry different data values: 2 on the link list's item and 1 on the
    // file list's.
    QCOMPARE(form.findChild<QAction*>("MILinkProperties")->data().toInt(), 2);
    QCOMPARE(form.findChild<QAction*>("MIFileProperties")->data().toInt(), 1);
    QVERIFY(!form.findChild<QAction*>("MIHistoryFirst")->isVisible());
    QVERIFY(!form.findChild<QAction*>("MIMoreHistory")->isVisible());
    QCOMPARE(form.SaveToPanes().Directory(), p.SaveTo);
    // The address list and the shown address come from the settings.
    auto* urls = form.findChild<QComboBox*>("URLs");
    // Fresh settings hold one address, the home page, which the address box also shows.
    QCOMPARE(urls->count(), 1);
    QCOMPARE(urls->currentText(), QString(TBrivvIni::kMakerHomePage));
    // Status bar: three panels, the first two 130 wide. The minimum, frame included, is there
    // once the window shows.
    form.resize(900, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // minimumSize leaves out the window frame, so the frame margins are added before comparing
    // with the outer 640 by 400. For example, with 2 pixels of side frames and 30 of top and
    // bottom frames, the minimum must be 638 by 370.
    const QMargins frame = form.windowHandle()->frameMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    QTRY_COMPARE(form.minimumSize() + frameSize, QSize(640, 400));
    QCOMPARE(form.findChild<QLabel*>("StatusPanel0")->width(), 130);
    QCOMPARE(form.findChild<QLabel*>("StatusPanel1")->width(), 130);
    QVERIFY(form.findChild<QLabel*>("StatusPanel2")->width() > 130);
  }

  // Checks that the link pane keeps its share of the panel's height when the window is resized.
  // For a client height of 480, third is 160 and the ratio is about one third. At 760 tall the
  // client must pass 580, and the links must be client * ratio high, truncated. At 450 tall the
  // same rule holds for a client below 480.
  void linkShareSurvivesResizing() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.resize(800, 560);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* splitter = form.findChild<QSplitter*>("LinkFileSplitter");
    auto* links = form.findChild<QGroupBox*>("LinkViewBox");
    auto* panel = form.findChild<QWidget*>("LinkFilePanel");
    const auto client = [panel] { return panel->contentsRect().height(); };
    // The user drags the links down to a third of the panel.
    const int third = client() / 3;
    splitter->setSizes({third, client() - third});
    // setSizes does not emit splitterMoved, so the signal is raised by hand, as a drag by the user
    // would raise it, for the window to record the new share.
    emit splitter->splitterMoved(third, 1);
    const double ratio = static_cast<double>(links->height()) / client();
    form.resize(800, 760);
    QTRY_VERIFY(client() > third * 3 + 100);
    QCOMPARE(links->height(), static_cast<int>(client() * ratio));
    form.resize(700, 450);
    QTRY_VERIFY(client() < third * 3);
    QCOMPARE(links->height(), static_cast<int>(client() * ratio));
  }

  // With no argument, StartBrivv shows the splash with five progress messages and a 700 ms timer,
  // and builds the about box. The Splash member reads null once the timer has closed and freed the
  // splash. The address box keeps the home page from the settings.
  void startWithoutArgumentShowsTheSplash() {
    const Place p = place();
    auto run = StartBrivv({}, p.Paths);
    QVERIFY(run->Splash);
    QCOMPARE(run->Splash->History(),
             (QStringList{"Loading Brivv...", "Creating Main Form...", "Reading Setup File...",
                          "Creating About Form...", "Done!  Let's Go Brivv!"}));
    QCOMPARE(run->Splash->Timer1->interval(), 700);
    QVERIFY(run->AboutBox);
    QTRY_VERIFY_WITH_TIMEOUT(!run->Splash, 3000);  // the timer closed and freed it
    QCOMPARE(run->MainForm->findChild<QComboBox*>("URLs")->currentText(),
             QString(TBrivvIni::kMakerHomePage));
  }

  // An argument replaces the shown address and suppresses the splash. The server's request count
  // is taken before and after a 100 ms wait to show that no request went out.
  void startWithAnArgumentShowsItAndNoSplash() {
    const Place p = place();
    auto run = StartBrivv({"example.org/not-in-the-list.html"}, p.Paths);
    QVERIFY(!run->Splash);
    QCOMPARE(run->MainForm->findChild<QComboBox*>("URLs")->currentText(),
             QString("example.org/not-in-the-list.html"));
    const std::size_t served = m_server.Requests().size();
    QTest::qWait(100);
    QCOMPARE(m_server.Requests().size(), served);  // nothing is retrieved before Go
    QVERIFY(run->MainForm->Controller().Idle());
  }

  // The address box has the focus from the start: Enter, typed before any click, runs Go.
  void enterRightAfterTheStartRetrievesTheAddressGiven() {
    // The key goes to the window's handle, not to a widget, so only the focus that the window gave
    // itself at start decides which control takes the Enter.
    const Place p = place();
    auto run = StartBrivv({url("/index.html")}, p.Paths);
    QVERIFY(QTest::qWaitForWindowActive(run->MainForm.get()));
    const std::size_t before = m_server.Requests().size();
    // Sent to the window, as the desktop sends a key: Qt hands it to the focused control.
    QTest::keyClick(run->MainForm->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.Requests().size() > before, 10000);
    QCOMPARE(QString::fromStdString(m_server.Requests()[before].Path()), QString("/index.html"));
    waitIdle(*run->MainForm);
    QVERIFY(run->MainForm->findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains(
        "Holiday pictures"));
  }

  // Go by Enter on the served page gives 3 files and 2 links, both counts shown in the titles of
  // the group boxes. The address joins the list after the home page. The commands then follow the
  // lists: those for new files and for all links turn on, and those for a selection stay off until
  // a click selects a row.
  void goByEnterListsThePageAndCommandsFollow() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* urls = form.findChild<QComboBox*>("URLs");
    urls->lineEdit()->setText(url("/index.html"));
    QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
    waitIdle(form);
    QVERIFY(form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("Holiday pictures"));
    auto* links = form.findChild<TEntryListView*>("LinkView");
    auto* files = form.findChild<TEntryListView*>("FileView");
    QCOMPARE(files->model()->rowCount(), 3);
    QCOMPARE(links->model()->rowCount(), 2);
    QCOMPARE(form.findChild<QGroupBox*>("FileViewBox")->title(),
             QString("Files (Total: 3, Selected: 0, New: 3):"));
    QCOMPARE(form.findChild<QGroupBox*>("LinkViewBox")->title(),
             QString("Links (Total: 2, Selected: 0):"));
    QCOMPARE(form.findChild<QLabel*>("StatusPanel0")->text(), QString("Done."));
    QCOMPARE(urls->count(), 2);  // the address joined the list
    // Reads the enabled state of a button or action by its object name, so a button and its menu
    // item can be checked in one line.
    const auto on = [&form](const char* name) { return enabledOf(form.findChild<QObject*>(name)); };
    // Groups switch a button and its menu item together.
    QVERIFY(on("GetNewFilesSB") && on("MIGetNewFiles"));
    QVERIFY(on("FollowAllLinksSB") && on("MIFollowAllLinks"));
    QVERIFY(!on("GetSelectedFilesSB") && !on("MIGetSelectedFiles"));
    QVERIFY(!on("GetAllFilesSB") && !on("MIGetAllFiles"));  // every file is new
    QVERIFY(!on("DeselectAllFilesSB") && !on("MIDeselectAllFiles"));
    QVERIFY(!on("FollowSelectedLinksSB") && !on("MIFollowSelectedLinks"));
    QVERIFY(!on("CancelBtn"));
    // A click in a list selects and enables the selection's commands.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualRect(files->model()->index(1, 1)).center());
    QVERIFY(on("GetSelectedFilesSB") && on("MIGetSelectedFiles"));
    QVERIFY(on("DeselectAllFilesSB") && on("MIDeselectAllFiles"));
    QCOMPARE(form.findChild<QGroupBox*>("FileViewBox")->title(),
             QString("Files (Total: 3, Selected: 1, New: 3):"));
    QTest::mouseClick(links->viewport(), Qt::LeftButton, {},
                      links->visualRect(links->model()->index(0, 1)).center());
    QVERIFY(on("FollowSelectedLinksSB") && on("MIFollowSelectedLinks"));
    QCOMPARE(form.findChild<QGroupBox*>("LinkViewBox")->title(),
             QString("Links (Total: 2, Selected: 1):"));
    // Deselect asks first.
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
    form.findChild<QToolButton*>("DeselectAllFilesSB")->click();
    QCOMPARE(form.MessagesShown.back(), QString("Deselected Files?"));
    QCOMPARE(form.Controller().Lists.FileView.SelectedCount(), std::size_t{0});
    QVERIFY(files->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!on("GetSelectedFilesSB") && !on("DeselectAllFilesSB"));
    // The history has one entry: Back and Forward stay off.
    QVERIFY(!on("HistoryBackSB") && !on("MIHistoryBack") && !on("UrlPMBack"));
  }

  // Two Go's make two history entries. Back then turns on in all five places it appears (the
  // button, the History menu and the three popup menus) and Forward stays off. Back fetches the
  // first page again and turns Forward on in all five places. Forward from the History menu
  // returns to the second page.
  void backAndForwardRunTheHistory() {
    // Registered on the shared server, so /second.html stays available to the slots that run after
    // this one.
    serve("/second.html", "<html><body>Second page</body></html>");
    const Place p = place();
    // The argument puts the page's address in the address box, so Enter in the box goes there
    // without any typing.
    TMainForm form({url("/index.html")}, p.Paths);
    form.show();
    auto* urls = form.findChild<QComboBox*>("URLs");
    const auto on = [&form](const char* name) { return enabledOf(form.findChild<QObject*>(name)); };
    QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
    waitIdle(form);
    urls->lineEdit()->setText(url("/second.html"));
    QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
    waitIdle(form);
    for (const char* name :
         {"HistoryBackSB", "MIHistoryBack", "UrlPMBack", "LinkPMBack", "FilePMBack"}) {
      QVERIFY2(on(name), name);
    }
    QVERIFY(!on("HistoryForwardSB") && !on("MIHistoryForward"));
    form.findChild<QToolButton*>("HistoryBackSB")->click();
    waitIdle(form);
    QCOMPARE(urls->currentText(), url("/index.html"));
    QVERIFY(form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("Holiday"));
    QVERIFY(!on("HistoryBackSB") && !on("FilePMBack"));
    for (const char* name : {"HistoryForwardSB", "MIHistoryForward", "UrlPMForward",
                             "LinkPMForward", "FilePMForward"}) {
      QVERIFY2(on(name), name);
    }
    form.findChild<QAction*>("MIHistoryForward")->trigger();
    waitIdle(form);
    QCOMPARE(urls->currentText(), url("/second.html"));
    QVERIFY(form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("Second page"));
  }

  // A subdirectory is opened in the panes, and an empty b.zip is placed there before Go, so the
  // file list shows two new files out of three. Get New then writes a.zip (3000 bytes) and c.jpg
  // (700 bytes) into that subdirectory and not into the download root. It leaves the existing
  // b.zip at 0 bytes and marks every entry present.
  void getNewDownloadsIntoTheOpenDirectory() {
    const Place p = place();
    TMainForm form({url("/index.html")}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString target = p.SaveTo + "/inner";
    QDir().mkpath(target);
    QVERIFY(form.SaveToPanes().OpenDirectory(target));
    QFile present(target + "/b.zip");
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    // The panes are refreshed so that they know of the b.zip just written before Go marks the
    // listed files.
    form.SaveToPanes().Refresh();
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    QCOMPARE(form.findChild<QGroupBox*>("FileViewBox")->title(),
             QString("Files (Total: 3, Selected: 0, New: 2):"));
    form.findChild<QToolButton*>("GetNewFilesSB")->click();
    waitIdle(form);
    QCOMPARE(QFileInfo(target + "/a.zip").size(), qint64{3000});
    QCOMPARE(QFileInfo(target + "/c.jpg").size(), qint64{700});
    QCOMPARE(QFileInfo(target + "/b.zip").size(), qint64{0});  // present: not fetched again
    QVERIFY(!QFileInfo::exists(p.SaveTo + "/a.zip"));
    const TEntryList& files = form.Controller().Lists.FileView;
    for (std::size_t r = 0; r < files.Count(); ++r) QCOMPARE(files[r].State, int{fsPresent});
    QTRY_COMPARE(form.SaveToPanes().FileListBox()->NameModel()->Names(),
                 (QStringList{"a.zip", "b.zip", "c.jpg"}));
    QCOMPARE(form.findChild<QLabel*>("FileLabel")->text(), QString("(Done)"));
    QCOMPARE(form.windowTitle(), QString("Brivv!"));
    QVERIFY(!form.findChild<QToolButton*>("GetNewFilesSB")->isEnabled());
  }

  // Lines of the cookies file that are not cookies: one warning the user sees, which holds
  // nothing up (no modal box; the page is listed meanwhile) and does not come again while the
  // file stays as it is.
  void aCookiesFileWithBadLinesWarnsWithoutHoldingTheWorkUp() {
    const Place p = place();
    // m_serial has already been raised by place(), so the cookies file's name is unique to this
    // test.
    const QString cookies = m_tmp.path() + QStringLiteral("/cookies%1.txt").arg(m_serial);
    QFile file(cookies);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc\nnot a cookie\n");
    file.close();
    // The store is edited before the window is built, so the window reads the cookies path at
    // construction.
    TBrivvIni ini(p.Paths);
    ini.Load();
    ini.CookiesFile = cookies.toStdString();
    QVERIFY(ini.Save());
    TMainForm form({url("/index.html")}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    auto* box = form.findChild<QMessageBox*>("WarningBox");
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(box->text().contains("line 2: "));
    QVERIFY(box->text().contains(cookies));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form.findChild<QGroupBox*>("FileViewBox")->title(),
             QString("Files (Total: 3, Selected: 0, New: 3):"));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!form.findChild<QMessageBox*>("WarningBox"));
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    QCOMPARE(form.WarningsShown.size(), std::size_t{1});
  }

  // Four downloads at once: the window shows the batch under way (a running file named, the
  // title's percentage, Cancel on) and every file arrives.
  void aBatchRunsFourAtOnce() {
    // Eight files of 20000 bytes each. Every GET pauses after 5000 body bytes and then waits for
    // Release, while other methods get the whole file at once. With four downloads at a time, four
    // held requests mark the batch as under way.
    m_server.Rearm();
    std::string page = "<html><body>";
    for (int i = 1; i <= 8; ++i) {
      const std::string name = "p" + std::to_string(i) + ".zip";
      page += "<a href=\"" + name + "\">Part " + std::to_string(i) + "</a> ";
      m_server.On("/" + name, [](const HttpRequest& r) {
        HttpResponse response = HttpResponse::Text(std::string(20000, 'p'));
        response.pauseAfterBodyBytes = 5000;
        response.holdMidBody = r.method == "GET";
        return response;
      });
    }
    serve("/parts.html", page + "</body></html>");
    const Place p = place();
    TMainForm form({url("/parts.html")}, p.Paths);
    // The limit is set on the window's own settings after construction but before Get New, so this
    // batch runs with four downloads at once.
    form.Settings().DownloadsAtOnce = 4;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    form.findChild<QToolButton*>("GetNewFilesSB")->click();
    // On a timeout the message gives the number of held requests and the number of listed files.
    QVERIFY2(QTest::qWaitFor([this] { return m_server.Stalled() >= 4; }, 10000),
             qPrintable(QString("%1 held, %2 files")
                            .arg(m_server.Stalled())
                            .arg(form.Controller().Lists.FileView.Count())));
    QTRY_VERIFY_WITH_TIMEOUT(form.windowTitle().startsWith("Brivv! - ["), 10000);
    const QString label = form.findChild<QLabel*>("FileLabel")->text();
    QVERIFY2(QRegularExpression("^p[1-8]\\.zip$").match(label).hasMatch(), qPrintable(label));
    QVERIFY(form.findChild<QAbstractButton*>("CancelBtn")->isEnabled());
    m_server.Release();
    waitIdle(form);
    for (int i = 1; i <= 8; ++i) {
      QCOMPARE(QFileInfo(p.SaveTo + QStringLiteral("/p%1.zip").arg(i)).size(), qint64{20000});
    }
    QCOMPARE(form.findChild<QLabel*>("FileLabel")->text(), QString("(Done)"));
    QCOMPARE(form.windowTitle(), QString("Brivv!"));
    m_server.Rearm();
  }

  // Several at once as a user follows it: the file label and the status bar's address name the
  // same file, the one started last; the rows being downloaded show it (picture and words),
  // queued rows do not; the bar and the title rise with the first file that ends.
  void severalAtOnceShowWhatRuns() {
    // Six files. s1 pauses for 300 ms after 5000 bytes and then finishes on its own, while s2 to
    // s6 are held. With four at once, s1 to s4 start first and s5 takes the place s1 leaves, so s6
    // stays queued. The label names the last file started, s4 or s5, depending on whether s1 has
    // already ended. One file of six done shows as 1/6 = 16.7%, which appears as 17%.
    m_server.Rearm();
    std::string page = "<html><body>";
    for (int i = 1; i <= 6; ++i) {
      const std::string name = "s" + std::to_string(i) + ".zip";
      page += "<a href=\"" + name + "\">Part " + std::to_string(i) + "</a> ";
      m_server.On("/" + name, [i](const HttpRequest&) {
        HttpResponse response = HttpResponse::Text(std::string(20000, 's'));
        response.pauseAfterBodyBytes = 5000;
        // The first ends on its own a moment after the batch started; the others wait.
        if (i == 1) {
          // The 300 ms gives time to see the first four running before s1 ends and s5 starts.
          response.pauseFor = 300ms;
        } else {
          // These requests wait until Release, so four downloads stay in progress for the whole
          // set of checks.
          response.holdMidBody = true;
        }
        return response;
      });
    }
    serve("/several.html", page + "</body></html>");
    // A failed check leaves no response held for the tests after this one.
    struct ReleaseAtEnd {
      HttpServer& Server;
      ~ReleaseAtEnd() {
        Server.Release();
        Server.Rearm();
      }
    } release{m_server};
    const Place p = place();
    TMainForm form({url("/several.html")}, p.Paths);
    form.Settings().DownloadsAtOnce = 4;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    auto* label = form.findChild<QLabel*>("FileLabel");
    auto* address = form.findChild<QLabel*>("StatusPanel2");
    auto* bar = form.findChild<QProgressBar*>("FProgressBar");
    auto* view = form.findChild<TEntryListView*>("FileView");
    // Finds a file's row by its caption. When no row matches it gives -1, which makes an invalid
    // index, so mark and picture then read empty values.
    const auto rowOf = [&form](const QString& name) {
      const TEntryList& files = form.Controller().Lists.FileView;
      for (std::size_t row = 0; row < files.Count(); ++row) {
        if (files[row].Caption == name.toStdString()) return static_cast<int>(row);
      }
      return -1;
    };
    const auto mark = [&](const QString& name) {
      return view->model()->index(rowOf(name), 0).data(Qt::AccessibleDescriptionRole).toString();
    };
    const auto picture = [&](const QString& name) {
      return view->model()->index(rowOf(name), 0).data(Qt::DecorationRole).value<QImage>();
    };
    form.findChild<QToolButton*>("GetNewFilesSB")->click();
    QVERIFY(QTest::qWaitFor([this] { return m_server.Stalled() >= 4; }, 10000));
    // The label and the address name one file, the last one started.
    QTRY_VERIFY(!label->text().startsWith('('));
    // The status bar's address is the server root followed by the label's file name, for example
    // url("/") + "s4.zip".
    QCOMPARE(address->text(), url("/") + label->text());
    QVERIFY2(label->text() == "s4.zip" || label->text() == "s5.zip", qPrintable(label->text()));
    QCOMPARE(mark("s2.zip"), QString("Downloading now"));
    QCOMPARE(mark("s6.zip"), QString("New"));
    QVERIFY(picture("s2.zip") != picture("s6.zip"));

    // The first file ends: the bar and the title show one of six done.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(p.SaveTo + "/s1.zip").size(), qint64{20000}, 10000);
    QTRY_COMPARE(form.windowTitle(), QString("Brivv! - [17%]"));
    QVERIFY(bar->value() > bar->minimum());
    QTRY_COMPARE(label->text(), QString("s5.zip"));
    QCOMPARE(address->text(), url("/s5.zip"));
    QCOMPARE(mark("s1.zip"), QString("Present"));
    for (const char* running : {"s2.zip", "s3.zip", "s4.zip", "s5.zip"}) {
      QCOMPARE(mark(running), QString("Downloading now"));
    }
    QCOMPARE(mark("s6.zip"), QString("New"));

    m_server.Release();
    waitIdle(form);
    for (int i = 1; i <= 6; ++i) {
      QCOMPARE(mark(QStringLiteral("s%1.zip").arg(i)), QString("Present"));
    }
    QCOMPARE(label->text(), QString("(Done)"));
    QCOMPARE(form.windowTitle(), QString("Brivv!"));
  }

  // Following links four at once: the next pages are fetched ahead while the window shows the
  // chain at its first page; every page's files gather, and the chain ends at the last page.
  void followingFetchesFourPagesAtOnce() {
    // Six section pages, each with one file link, and every GET waits before its headers. Follow
    // All fetches pages ahead, four at a time, while the address box and the label stay on
    // sec1.html. After Release the chain gathers one file from each page, six in all, and ends on
    // sec6.html at 100% with Cancel off.
    m_server.Rearm();
    std::string index = "<html><body>";
    for (int i = 1; i <= 6; ++i) {
      const std::string name = "sec" + std::to_string(i) + ".html";
      index += "<a href=\"" + name + "\">Section " + std::to_string(i) + "</a> ";
      const std::string body = "<a href=\"s" + std::to_string(i) + ".zip\">file</a>";
      m_server.On("/" + name, [body](const HttpRequest& r) {
        HttpResponse response = HttpResponse::Text(body);
        response.holdBeforeHeaders = r.method == "GET";
        return response;
      });
    }
    serve("/sections.html", index + "</body></html>");
    const Place p = place();
    TMainForm form({url("/sections.html")}, p.Paths);
    form.Settings().DownloadsAtOnce = 4;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    form.findChild<QToolButton*>("FollowAllLinksSB")->click();
    QVERIFY2(QTest::qWaitFor([this] { return m_server.Stalled() >= 4; }, 10000),
             qPrintable(QString("%1 held").arg(m_server.Stalled())));
    // The extra 100 ms gives a fifth request time to arrive, so exactly four held shows that the
    // limit of four holds.
    QTest::qWait(100);
    QCOMPARE(m_server.Stalled(), 4);
    auto* address = form.findChild<QComboBox*>("URLs");
    QCOMPARE(address->currentText(), url("/sec1.html"));
    QCOMPARE(form.findChild<QLabel*>("FileLabel")->text(), QString("sec1.html"));
    QVERIFY(form.findChild<QAbstractButton*>("CancelBtn")->isEnabled());
    m_server.Release();
    waitIdle(form);
    QCOMPARE(form.Controller().Lists.FileView.Count(), std::size_t{6});
    QCOMPARE(address->currentText(), url("/sec6.html"));
    QCOMPARE(form.windowTitle(), QString("Brivv! - [100%]"));
    QVERIFY(!form.findChild<QAbstractButton*>("CancelBtn")->isEnabled());
    m_server.Rearm();
  }

  // The window watches its open directory. Another program's empty b.zip there, without any
  // refresh, marks that entry present within a second and shows in the file pane. Deleting it puts
  // the entry back to new, empties the pane, and turns Get New on again.
  void filesOtherProgramsSaveOrRemoveChangeTheMarksAndThePanes() {
    const Place p = place();
    TMainForm form({url("/index.html")}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString target = p.SaveTo + "/watched";
    QDir().mkpath(target);
    QVERIFY(form.SaveToPanes().OpenDirectory(target));
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    auto* box = form.findChild<QGroupBox*>("FileViewBox");
    QCOMPARE(box->title(), QString("Files (Total: 3, Selected: 0, New: 3):"));

    QFile theirs(target + "/b.zip");
    QVERIFY(theirs.open(QIODevice::WriteOnly));
    theirs.close();
    QTRY_COMPARE_WITH_TIMEOUT(box->title(), QString("Files (Total: 3, Selected: 0, New: 2):"),
                              1000);
    QCOMPARE(form.SaveToPanes().FileListBox()->NameModel()->Names(), QStringList{"b.zip"});
    const TEntryList& files = form.Controller().Lists.FileView;
    std::size_t row = 0;
    while (files[row].Caption != "b.zip") ++row;
    QCOMPARE(files[row].State, int{fsPresent});

    QVERIFY(QFile::remove(target + "/b.zip"));
    QTRY_COMPARE_WITH_TIMEOUT(box->title(), QString("Files (Total: 3, Selected: 0, New: 3):"),
                              1000);
    QCOMPARE(form.SaveToPanes().FileListBox()->NameModel()->Names(), QStringList{});
    QVERIFY(form.findChild<QToolButton*>("GetNewFilesSB")->isEnabled());
  }

  // Started elsewhere, the window watches the stored save-to directory from the start: what
  // another program saves there shows in the file pane and marks its entry present; what it
  // saves in the directory the program was started from changes nothing.
  void theWatchFollowsTheSaveToDirectoryFromTheStart() {
    // The process is moved to a different working directory before the window is built. The panes
    // must still open the stored download directory. The paths are compared in canonical form,
    // because the two strings may name the same directory in different ways.
    const Place p = place();
    const QString startedIn = QFileInfo(p.SaveTo).absolutePath() + "/started-in";
    QDir().mkpath(startedIn);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(startedIn));
    // The guard restores the working directory on every way out of the slot, including an early
    // return from a failed check.
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
    TMainForm form({url("/index.html")}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QFileInfo(form.SaveToPanes().Directory()).canonicalFilePath(),
             QFileInfo(p.SaveTo).canonicalFilePath());
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    auto* box = form.findChild<QGroupBox*>("FileViewBox");
    QCOMPARE(box->title(), QString("Files (Total: 3, Selected: 0, New: 3):"));

    // One file goes into the directory the process started in and one into the download directory.
    // Only a.zip may change the count, to 2 new out of 3.
    for (const QString& path : {startedIn + "/b.zip", p.SaveTo + "/a.zip"}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.close();
    }
    QTRY_COMPARE_WITH_TIMEOUT(box->title(), QString("Files (Total: 3, Selected: 0, New: 2):"),
                              2000);
    QCOMPARE(form.SaveToPanes().FileListBox()->NameModel()->Names(), QStringList{"a.zip"});
    const TEntryList& files = form.Controller().Lists.FileView;
    for (std::size_t row = 0; row < files.Count(); ++row) {
      QCOMPARE(files[row].State, int{files[row].Caption == "a.zip" ? fsPresent : fsNew});
    }

    QVERIFY(QFile::remove(p.SaveTo + "/a.zip"));
    QTRY_COMPARE_WITH_TIMEOUT(box->title(), QString("Files (Total: 3, Selected: 0, New: 3):"),
                              2000);
    QCOMPARE(form.SaveToPanes().FileListBox()->NameModel()->Names(), QStringList{});
  }

  // The window is destroyed at the end of the block, and the store then holds the directory opened
  // in the panes, the address typed last (even though it was never fetched), and a list of two
  // addresses with the fetched one second, after the home page.
  void formDestroyStoresTheRun() {
    const Place p = place();
    const QString other = p.SaveTo + "/elsewhere";
    QDir().mkpath(other);
    {
      TMainForm form({}, p.Paths);
      QVERIFY(form.SaveToPanes().OpenDirectory(other));
      auto* urls = form.findChild<QComboBox*>("URLs");
      urls->lineEdit()->setText(url("/index.html"));
      QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
      waitIdle(form);
      urls->lineEdit()->setText("typed but not retrieved");
    }
    TBrivvIni ini(p.Paths);
    QVERIFY(ini.Load().ok());
    QCOMPARE(QString::fromStdString(ini.SaveLocation), other);
    QCOMPARE(QString::fromStdString(ini.UrlSelected), QString("typed but not retrieved"));
    QCOMPARE(ini.UrlList.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(ini.UrlList[1]), url("/index.html"));
  }

  // The window and other programs on one store. While the window is open, brivv-cli saves a
  // login of its own and another window saves an address and a save-to directory; the window
  // then saves its options and closes by File > Exit. The store keeps all of it: the window's
  // login, address and option, the terminal program's login, the other window's address and,
  // as this window never changed its own, the other's directory.
  void closingKeepsWhatOtherProgramsSavedMeanwhile() {
    // This server asks for a login for the members realm, and the window's login dialog answers
    // it.
    m_server.On("/members.html", [](const HttpRequest& r) {
      if (r.Header("Authorization") == "Basic YW5uOnB3") {  // ann:pw
        return HttpResponse::Text("<html><body>Members only</body></html>");
      }
      HttpResponse denied = HttpResponse::Text("no", 401, "Unauthorized");
      denied.headers.push_back({"WWW-Authenticate", "Basic realm=\"Members\""});
      return denied;
    });
    // A second server has its own port, so its club realm belongs to a different site than the
    // members page.
    HttpServer other;
    other.On("/club.html", [](const HttpRequest& r) {
      if (r.Header("Authorization") == "Basic Ym9iOmItc2VjcmV0") {  // bob:b-secret
        return HttpResponse::Text("<html><body>Club</body></html>");
      }
      HttpResponse denied = HttpResponse::Text("no", 401, "Unauthorized");
      denied.headers.push_back({"WWW-Authenticate", "Basic realm=\"Club\""});
      return denied;
    });
    // The places brivv-cli takes from XDG_CONFIG_HOME and XDG_DATA_HOME.
    const QString base = m_tmp.path() + QStringLiteral("/shared%1").arg(++m_serial);
    const TSettingsPaths paths{(base + "/config/brivv").toStdString(),
                               (base + "/data/brivv").toStdString()};
    QDir().mkpath(base + "/downloads");
    {
      // The shared store is set up first, with a download directory and the two options off, and
      // saved before any program opens it.
      TBrivvIni ini(paths);
      ini.Load();
      ini.SaveLocation = (base + "/downloads").toStdString();
      ini.MinimizeWhenBrivving = false;
      ini.BarkWhenDone = false;
      QVERIFY(ini.Save());
    }
    const std::string members = m_server.Url("/members.html");
    const std::string club = other.Url("/club.html");
    {
      TMainForm form({}, paths);
      form.show();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      // Answers the next login dialog by typing into it and clicking OK, the same way a user
      // would.
      WhenOpen<TAuthenticateDlg>([](TAuthenticateDlg* dlg) {
        QTest::keyClicks(dlg->UsernameEdit, "ann");
        QTest::keyClicks(dlg->PasswordEdit, "pw");
        QTest::mouseClick(dlg->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      });
      auto* urls = form.findChild<QComboBox*>("URLs");
      urls->lineEdit()->setText(QString::fromStdString(members));
      QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
      waitIdle(form);
      QVERIFY(form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("Members only"));

      // The terminal program gets the same store through XDG_CONFIG_HOME and XDG_DATA_HOME, its
      // password through BRIVV_PASSWORD, and an empty http_proxy so that it connects straight to
      // the local server.
      const test::ProcessResult cli =
          test::RunProcess({std::string(qgetenv("BRIVV_BINARY_DIR")) + "/src/cli/brivv-cli", "list",
                            "--user", "bob", club},
                           {{"XDG_CONFIG_HOME", (base + "/config").toStdString()},
                            {"XDG_DATA_HOME", (base + "/data").toStdString()},
                            {"BRIVV_PASSWORD", "b-secret"},
                            {"http_proxy", ""}});
      QVERIFY2(cli.exitCode == 0, cli.err.c_str());
      {
        // Stands in for another window: it finds the terminal program's login already stored, then
        // adds an address and changes the download directory before saving.
        TBrivvIni otherWindow(paths);
        otherWindow.Load();
        QVERIFY(otherWindow.FindRealm(TBrivvIni::SiteOfOrigin(OriginOf(club)), "\"Club\""));
        otherWindow.UrlList.push_back("http://elsewhere.example/");
        otherWindow.SaveLocation = (base + "/theirs").toStdString();
        QVERIFY(otherWindow.Save());
      }

      // Turns on ShowTags in the options dialog and clicks OK. Saving the options also brings the
      // terminal program's login into this window's settings, as the next check shows.
      WhenOpen<TOptionsDlg>([](TOptionsDlg* dlg) {
        QTest::mouseClick(dlg->ShowTagsCB, Qt::LeftButton);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
      });
      QTest::mouseClick(form.findChild<QToolButton*>("OptionsSB"), Qt::LeftButton);
      QVERIFY(form.Settings().ShowTags);
      QVERIFY2(form.Settings().FindRealm(TBrivvIni::SiteOfOrigin(OriginOf(club)), "\"Club\""),
               "the terminal program's login answers in the window now");

      // Back to the window, as the user's click on it would bring it, for the menu key.
      auto* file = form.findChild<QMenu*>("MIFile");
      // Alt+F opens the File menu, and X, the letter of E&xit, closes the window through the same
      // path a user would take.
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
      QTRY_VERIFY(file->isVisible());
      QTest::keyClick(file, Qt::Key_X);
      QTRY_VERIFY(!form.isVisible());
    }

    // The store reread after closing keeps both logins, the addresses in the order home page,
    // members page, other window's address, the members page as the address selected last, and the
    // other window's directory. ShowTags is on and MinimizeWhenBrivving is still off.
    TBrivvIni ini(paths);
    QVERIFY(ini.Load().ok());
    const TRealmInfo* ann =
        ini.FindRealm(TBrivvIni::SiteOfOrigin(OriginOf(members)), "\"Members\"");
    QVERIFY(ann);
    QCOMPARE(QString::fromStdString(ann->Password), QString("pw"));
    const TRealmInfo* bob = ini.FindRealm(TBrivvIni::SiteOfOrigin(OriginOf(club)), "\"Club\"");
    QVERIFY(bob);
    QCOMPARE(QString::fromStdString(bob->UserName), QString("bob"));
    QCOMPARE(QString::fromStdString(bob->Password), QString("b-secret"));
    QStringList stored;
    for (const std::string& url : ini.UrlList) stored << QString::fromStdString(url);
    QCOMPARE(stored, (QStringList{TBrivvIni::kMakerHomePage, QString::fromStdString(members),
                                  "http://elsewhere.example/"}));
    QCOMPARE(QString::fromStdString(ini.UrlSelected), QString::fromStdString(members));
    QCOMPARE(QString::fromStdString(ini.SaveLocation), base + "/theirs");
    QVERIFY(ini.ShowTags);
    QVERIFY(!ini.MinimizeWhenBrivving);
  }

  // The store names a directory that does not exist, so the panes stay at the process's working
  // directory, which is read before the window is built.
  void missingSaveLocationLeavesThePanesWhereTheyStarted() {
    Place p = place();
    TBrivvIni ini(p.Paths);
    ini.Load();
    ini.SaveLocation = "/nonexistent/brivv/dir";
    ini.Save();
    const QString before = QDir::currentPath();
    TMainForm form({}, p.Paths);
    QCOMPARE(form.SaveToPanes().Directory(), before);
  }

  // new.txt is written after the window is built, so the panes do not list it. After the refresh,
  // through F5 (Refresh1's shortcut) and through triggering Refresh1 itself, they do.
  void refreshRereadsThePanes() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    QFile f(p.SaveTo + "/new.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(!form.SaveToPanes().HasFile("new.txt"));
    QTest::keyClick(&form, Qt::Key_F5);
    form.findChild<QAction*>("Refresh1")->trigger();
    QCOMPARE(form.SaveToPanes().FileListBox()->NameModel()->Names(), QStringList{"new.txt"});
    QVERIFY(form.SaveToPanes().HasFile("new.txt"));
  }

  // The first request gets a 401 with a basic challenge for the members realm. The dialog shows
  // "Host: " followed by the server's address and port, and the quoted realm. After OK the page is
  // fetched again with the login, and the realm is stored under that same host:port site.
  void loginDialogAnswersAChallenge() {
    m_server.On("/secret.html", [](const HttpRequest& r) {
      if (r.Header("Authorization") == "Basic YW5uOnB3") {  // ann:pw
        return HttpResponse::Text("<html><body>Members only</body></html>");
      }
      HttpResponse denied = HttpResponse::Text("no", 401, "Unauthorized");
      denied.headers.push_back({"WWW-Authenticate", "Basic realm=\"Members\""});
      return denied;
    });
    const Place p = place();
    TMainForm form({url("/secret.html")}, p.Paths);
    form.show();
    QString host;
    QString realm;
    WhenOpen<TAuthenticateDlg>([&](TAuthenticateDlg* dlg) {
      host = dlg->HostLabel->text();
      realm = dlg->RealmLabel->text();
      dlg->UsernameEdit->setText("ann");
      dlg->PasswordEdit->setText("pw");
      dlg->findChild<QPushButton*>("OKBtn")->click();
    });
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    const std::string site = "127.0.0.1:" + std::to_string(m_server.Port());
    QCOMPARE(host, QString::fromStdString("Host: " + site));
    QCOMPARE(realm, QString("Realm: \"Members\""));
    QVERIFY(form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("Members only"));
    QVERIFY(form.Settings().FindRealm(site, "\"Members\"") != nullptr);
  }

  // The response waits before its headers until Release. Setting the timeout unit to 100 ms makes
  // the timeout dialog appear quickly. Clicking Button3 in the dialog cancels the transfer: the
  // status reads "Canceled.", the label "(Cancelled)", and Cancel turns off. The held request is
  // released only after the checks, so it cannot finish the fetch first.
  void timeoutDialogAbortCancelsTheTransfer() {
    m_server.Rearm();
    m_server.On("/slow.html", [](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text("<html>late</html>");
      r.holdBeforeHeaders = true;
      return r;
    });
    const Place p = place();
    TMainForm form({url("/slow.html")}, p.Paths);
    form.show();
    // The timeout unit is set on the window's own HTTP client before Go, so this fetch uses the
    // short wait.
    form.Controller().HTTP1.SetTimeoutUnit(100ms);
    QString skipCaption;
    WhenOpen<TTimeoutDlg>([&](TTimeoutDlg* dlg) {
      skipCaption = dlg->IgnoreBtn->text();
      dlg->Button3->click();
    });
    form.findChild<QToolButton*>("GoButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(form.findChild<QLabel*>("StatusPanel0")->text(), QString("Canceled."),
                              10000);
    m_server.Release();
    QCOMPARE(skipCaption, QString("&Skip"));
    QCOMPARE(form.findChild<QLabel*>("FileLabel")->text(), QString("(Cancelled)"));
    QVERIFY(!form.findChild<QToolButton*>("CancelBtn")->isEnabled());
    waitIdle(form);
  }

 private:
  // The server lives as long as the test object, so the handlers registered in any slot stay
  // available to every later one.
  HttpServer m_server;
};

// PrepareTestHome runs before the QApplication is built, and the test object, with its server and
// temporary directory, is created after it.
int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstMainForm t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_main_form.moc"
