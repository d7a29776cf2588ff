// The main window as a user meets it: the window comes back for every question of a batch, the
// commands and the status follow every end of a transfer, captions and titles are right, and
// what the engine gave the window is shown and handed back as it was.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/main_form.h"
#include "app/startup.h"
#include "app/timeout_dlg.h"
#include "engine/controller.h"
#include "fixtures/http_server.h"
#include "gui_test_support.h"
#include "lists/qt/entry_list_view.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/save_to_widgets.h"

using namespace brivv;
using brivv::test::HttpRequest;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;
using brivv::test::WhenOpen;
using namespace std::chrono_literals;

namespace {

// A port on 127.0.0.1 that nothing listens on: connecting is refused.
int closedPort() {
  // Asks the kernel for a free port by binding a TCP socket to port 0 on the loopback address;
  // getsockname then reports the port it chose, and because the socket is closed without ever
  // listening, a later connection to that port is refused.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zero-initialised, so sin_port is 0, which is what makes bind choose an ephemeral port.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// Looks the name up among all the form's descendants, since commands are either widgets (tool
// buttons) or actions (menu items) and share one name space; a name that matches neither kind
// reads as disabled.
bool enabledOf(TMainForm& form, const char* name) {
  QObject* o = form.findChild<QObject*>(name);
  if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
  if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
  return false;
}

// Panels are labels named StatusPanel0, StatusPanel1, ...; panel 0 carries the state text such as
// "Done." or "Canceled.", and panel 1 the byte count.
QString statusText(TMainForm& form, int panel) {
  return form.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel))->text();
}

// Records the text of a label each time it is painted.
class PaintRecorder : public QObject {
 public:
  // One entry per paint event, in order, so a text that is replaced before the label is painted
  // never appears here.
  QStringList Painted;
  // Returning false lets the label paint as usual; the filter only watches. The cast relies on the
  // filter being installed on a QLabel.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted << static_cast<QLabel*>(watched)->text();
    return false;
  }
};

}  // namespace

// The tests share one local HTTP server, while each test takes its own settings and download
// directory from place().
class TstWindowStates : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_tmp;
  int m_serial = 0;
  // Handlers added with On stay for later tests; tests that use held replies call Rearm at their
  // start and Release once the window no longer waits on the request.
  HttpServer m_server;

  // The settings of one run and the download directory under the same run directory.
  struct Place {
    TSettingsPaths Paths;
    QString SaveTo;
  };
  // Each call numbers a fresh run directory, so no test sees another's settings or downloads.
  // RestoreWhenDone is off so that a restored window in test 1 can only come from a question, and
  // BarkWhenDone is off so that no sound plays when a transfer ends.
  Place place(bool minimize = false, bool accumulate = false) {
    const QString base = m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial);
    Place p;
    p.Paths = test::SettingsIn(base, [&](TBrivvIni& ini) {
      ini.MinimizeWhenBrivving = minimize;
      ini.RestoreWhenDone = false;
      ini.AccumulateLinksAndFiles = accumulate;
      ini.BarkWhenDone = false;
    });
    p.SaveTo = base + "/downloads";
    return p;
  }

  // The server's address for a path, as text for the address box.
  QString url(const std::string& path) const { return QString::fromStdString(m_server.Url(path)); }

  // Polls the controller for up to 20 seconds; on a time-out the failure is recorded and only this
  // helper returns.
  static void waitIdle(TMainForm& form) {
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
  }

  // Types the address and clicks Go as a user would, then waits for idle, so the page's link and
  // file lists are filled before the caller goes on.
  static void go(TMainForm& form, const QString& address) {
    form.findChild<QComboBox*>("URLs")->lineEdit()->setText(address);
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
  }

  // Selects every row in the list itself, then runs FileViewClick so the controller updates
  // captions and commands as after a click in the view.
  static void selectAllFiles(TMainForm& form) {
    TEntryList& files = form.Controller().Lists.FileView;
    for (std::size_t r = 0; r < files.Count(); ++r) files.SetSelected(r, true);
    form.Controller().FileViewClick();
  }

  // Linear search by caption; -1 when no row has it, which callers check before using the row as
  // an index.
  static long rowOf(const TEntryList& list, const std::string& caption) {
    for (std::size_t r = 0; r < list.Count(); ++r) {
      if (list[r].Caption == caption) return static_cast<long>(r);
    }
    return -1;
  }

 private slots:
  // held.zip and held.html reply only after a hold before the headers; tests wait until Stalled()
  // counts such a request, then cancel or time out, and call Release afterwards.
  void initTestCase() {
    m_server.On("/good.zip", [](const HttpRequest&) { return HttpResponse::Text("zip"); });
    m_server.On("/one.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body>One <a href=\"a.zip\">A</a></body></html>");
    });
    m_server.On("/two.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body>Two</body></html>");
    });
    m_server.On("/held.zip", [](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text("late");
      r.holdBeforeHeaders = true;
      return r;
    });
    m_server.On("/held.html", [](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text("<html>late</html>");
      r.holdBeforeHeaders = true;
      return r;
    });
  }

  // 1. Every question of a batch finds the window restored, whatever raised it.
  void questionsOfABatchRestoreTheWindowFirst_data() {
    // missing.zip has no handler, which the first row calls a 404 reply; held.zip runs into the
    // time-out dialog.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("removeSaveTo");
    QTest::newRow("404 reply") << "missing.zip" << false;
    QTest::newRow("save-to directory gone") << "good.zip" << true;
    QTest::newRow("time-out") << "held.zip" << false;
  }
  void questionsOfABatchRestoreTheWindowFirst() {
    QFETCH(QString, file);
    QFETCH(bool, removeSaveTo);
    m_server.Rearm();
    // m_serial is read before place() increments it, so each row registers a page of its own, each
    // linking the row's file.
    const std::string page = "/batch-" + std::to_string(m_serial) + ".html";
    m_server.On(page, [file](const HttpRequest&) {
      return HttpResponse::Text("<html><body><a href=\"" + file.toStdString() +
                                "\">f</a></body></html>");
    });
    // The batch minimises the window; every question then records whether the window was still
    // minimised when it was asked.
    const Place p = place(/*minimize=*/true);
    TMainForm form({}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // 100 ms time-out units let held.zip reach the time-out dialog quickly.
    form.Controller().HTTP1.SetTimeoutUnit(100ms);
    QList<bool> minimizedAtQuestion;
    form.MessageOverride = [&](TMessageKind, const QString&, TPaneButtons) {
      minimizedAtQuestion << form.isMinimized();
      return mrOk;
    };
    if (file == "held.zip") {
      // The time-out row asks through the time-out dialog, not a message box, so the state is
      // recorded there too before Button3 closes it.
      WhenOpen<TTimeoutDlg>([&](TTimeoutDlg* dlg) {
        minimizedAtQuestion << form.isMinimized();
        dlg->Button3->click();
      });
    }
    go(form, url(page.c_str()));
    // Removed after the page is loaded and before the batch starts, so the batch is the first to
    // meet the missing directory.
    if (removeSaveTo) QVERIFY(QDir(p.SaveTo).removeRecursively());
    selectAllFiles(form);
    form.findChild<QToolButton*>("GetSelectedFilesSB")->click();
    // Checked straight after the click: the window is minimised when the batch starts, before any
    // question comes.
    QVERIFY(form.isMinimized());  // the batch minimised the window
    waitIdle(form);
    m_server.Release();
    // Without this, no question at all would pass the next check, as an empty list equals a list
    // of zero falses.
    QVERIFY(!minimizedAtQuestion.isEmpty());
    // A list of as many falses as questions asked: at every question the window was already
    // restored.
    QCOMPARE(minimizedAtQuestion, QList<bool>(minimizedAtQuestion.size(), false));
    QVERIFY(!form.isMinimized());
  }

  // 2. However a page ends, Back and Forward follow the ring and the status says how it ended.
  void historyAndStatusAfterAFailedOrCancelledPage_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("status");
    QTest::newRow("connection refused") << "refused"
                                        << "Error.";
    QTest::newRow("Cancel") << "cancel"
                            << "Canceled.";
    QTest::newRow("Abort in the time-out dialog") << "abort"
                                                  << "Canceled.";
  }
  // Two pages are loaded first so that the history ring has an entry to go Back to before the
  // third page fails.
  void historyAndStatusAfterAFailedOrCancelledPage() {
    QFETCH(QString, how);
    QFETCH(QString, status);
    m_server.Rearm();
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
    form.Controller().HTTP1.SetTimeoutUnit(100ms);
    go(form, url("/one.html"));
    go(form, url("/two.html"));
    QVERIFY(enabledOf(form, "HistoryBackSB"));
    auto* urls = form.findChild<QComboBox*>("URLs");
    // The refused row connects to a loopback port that nothing listens on, so the page fails at
    // once with an error.
    if (how == "refused") {
      go(form, QStringLiteral("http://127.0.0.1:%1/x.html").arg(closedPort()));
    } else {
      if (how == "abort") {
        WhenOpen<TTimeoutDlg>([](TTimeoutDlg* dlg) { dlg->Button3->click(); });
      }
      urls->lineEdit()->setText(url("/held.html"));
      form.findChild<QToolButton*>("GoButton")->click();
      // Cancel is clicked only once the server holds the request and the window has shown the busy
      // state, so it stops a running transfer.
      if (how == "cancel") {
        QTRY_VERIFY_WITH_TIMEOUT(m_server.Stalled() >= 1, 10000);
        QTRY_VERIFY(enabledOf(form, "CancelBtn"));
        form.findChild<QToolButton*>("CancelBtn")->click();
      }
      waitIdle(form);
      m_server.Release();
    }
    // A refused connection ends as "Error."; Cancel and Abort in the dialog both end as
    // "Canceled.".
    QCOMPARE(statusText(form, 0), status);
    // Back is enabled in all five places it appears, Forward stays off, and the busy state is
    // over: Go is on and Cancel off.
    for (const char* name :
         {"HistoryBackSB", "MIHistoryBack", "UrlPMBack", "LinkPMBack", "FilePMBack"}) {
      QVERIFY2(enabledOf(form, name), name);
    }
    QVERIFY(!enabledOf(form, "HistoryForwardSB"));
    QVERIFY(enabledOf(form, "GoButton"));
    QVERIFY(!enabledOf(form, "CancelBtn"));
  }

  // 3. A server that accepts and says nothing: Cancel works in the header pass.
  void cancelWorksWhileTheServerSaysNothing() {
    m_server.Rearm();
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.show();
    form.findChild<QComboBox*>("URLs")->lineEdit()->setText(url("/held.html"));
    form.findChild<QToolButton*>("GoButton")->click();
    // The first wait needs the server to hold the request; the second shows the window has entered
    // the busy state, which enables Cancel.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.Stalled() >= 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(enabledOf(form, "CancelBtn"), 10000);  // the busy notice came
    // While the server says nothing, the engine is still in its HEAD request, the header pass.
    QCOMPARE(form.Controller().HTTP1.Method, THTTP::kMethodHead);
    form.findChild<QToolButton*>("CancelBtn")->click();
    // Checked straight after the click with no waiting: Cancel takes effect at once even though
    // the server never answered.
    QCOMPARE(statusText(form, 0), QString("Canceled."));
    QVERIFY(form.Controller().Idle());
    m_server.Release();
  }

  // 4. Every command that changes the file selection updates the caption.
  void selectionCommandsUpdateTheCaption_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Deselect") << "DeselectAllFilesSB";
    QTest::newRow("Get New with nothing new") << "GetNewFilesSB";
  }
  void selectionCommandsUpdateTheCaption() {
    QFETCH(QString, command);
    m_server.On("/three.html", [](const HttpRequest&) {
      return HttpResponse::Text(
          "<html><body><a href=\"a.zip\">A</a><a href=\"b.zip\">B</a><a href=\"c.zip\">C</a>"
          "</body></html>");
    });
    const Place p = place();
    // Empty files named like the three links make all three present in the save-to directory,
    // hence New: 0 in the caption.
    for (const char* name : {"a.zip", "b.zip", "c.zip"}) {
      QFile f(p.SaveTo + '/' + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    TMainForm form({}, p.Paths);
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
    go(form, url("/three.html"));
    selectAllFiles(form);
    auto* box = form.findChild<QGroupBox*>("FileViewBox");
    // The caption counts total, selected and new files; here all three are selected.
    QCOMPARE(box->title(), QString("Files (Total: 3, Selected: 3, New: 0):"));
    // Get New needs an enabled button; the command is what the button runs.
    if (command == "GetNewFilesSB") {
      // Called directly, since with New: 0 the button itself is disabled.
      form.Controller().GetNewFilesSBClick();
    } else {
      form.findChild<QToolButton*>(command)->click();
    }
    waitIdle(form);
    // Both commands leave nothing selected, and the caption shows it.
    QCOMPARE(form.Controller().Lists.FileView.SelectedCount(), std::size_t{0});
    QCOMPARE(box->title(), QString("Files (Total: 3, Selected: 0, New: 0):"));
  }

  // 5a. A new save-to directory during a batch recounts, but leaves the commands alone.
  void saveToChangeDuringABatchKeepsTheCommands() {
    m_server.Rearm();
    m_server.On("/batch.html", [](const HttpRequest&) {
      return HttpResponse::Text(
          "<html><body><a href=\"held.zip\">H</a><a href=\"zz.zip\">Z</a></body></html>");
    });
    // Once the save-to directory moves to other, zz.zip counts as present and held.zip as new:
    // Total 2, Selected 2 from the running batch, New 1.
    const Place p = place();
    const QString other = p.SaveTo + "/other";
    QDir().mkpath(other);
    QFile present(other + "/zz.zip");
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    TMainForm form({}, p.Paths);
    // Every question is answered No.
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrNo; };
    go(form, url("/batch.html"));
    form.findChild<QToolButton*>("GetNewFilesSB")->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_server.Stalled() >= 1, 10000);
    QVERIFY(form.Controller().QueueRunning());
    // The directory changes while held.zip is still held, so the recount happens in the middle of
    // the batch.
    QVERIFY(form.SaveToPanes().OpenDirectory(other));
    QCOMPARE(form.findChild<QGroupBox*>("FileViewBox")->title(),
             QString("Files (Total: 2, Selected: 2, New: 1):"));
    // The recount changes the caption, but these six commands stay disabled as long as the queue
    // runs.
    for (const char* name : {"GetNewFilesSB", "GetAllFilesSB", "GetSelectedFilesSB",
                             "DeselectAllFilesSB", "MIGetNewFiles", "MIGetAllFiles"}) {
      QVERIFY2(!enabledOf(form, name), name);
    }
    // Cancel ends the batch; after Release and idle the lists decide the commands again.
    form.findChild<QToolButton*>("CancelBtn")->click();
    m_server.Release();
    waitIdle(form);
    QVERIFY(enabledOf(form, "GetAllFilesSB"));  // the queue has ended: the lists decide again
  }

  // 5b. However a queue stops, it ends: a later Skip on another page marks nothing present.
  void aStoppedQueueLeavesNoPositionBehind_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("404 reply") << "404";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("error box closed with Esc") << "error";
  }
  void aStoppedQueueLeavesNoPositionBehind() {
    QFETCH(QString, how);
    m_server.Rearm();
    // The third link is absolute, to a loopback port that refuses connections, so its entry fails
    // with an error box.
    const int refused = closedPort();
    m_server.On("/stop.html", [refused](const HttpRequest&) {
      return HttpResponse::Text(
          "<html><body><a href=\"a-missing.zip\">M</a><a href=\"b-held.zip\">H</a>"
          "<a href=\"http://127.0.0.1:" +
          std::to_string(refused) + "/c-refused.zip\">R</a></body></html>");
    });
    m_server.On("/b-held.zip", [](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text("late");
      r.holdBeforeHeaders = true;
      return r;
    });
    // Links and files accumulate, so the rows of this page stay in the file list when the next
    // page loads and can be looked up again.
    const Place p = place(false, /*accumulate=*/true);
    TMainForm form({}, p.Paths);
    form.show();
    form.Controller().HTTP1.SetTimeoutUnit(100ms);
    // Only in the error row is the error box closed with Cancel, as Esc would close it; everything
    // else is answered No.
    form.MessageOverride = [how](TMessageKind kind, const QString&, TPaneButtons) {
      return how == "error" && kind == TMessageKind::Error ? mrCancel : mrNo;
    };
    go(form, url("/stop.html"));
    TEntryList& files = form.Controller().Lists.FileView;
    // The entry whose failure stops the queue: a 404, a held reply cancelled by the user, or a
    // refused connection.
    const std::string first = how == "404"      ? "a-missing.zip"
                              : how == "cancel" ? "b-held.zip"
                                                : "c-refused.zip";
    const long row = rowOf(files, first);
    QVERIFY(row >= 0);
    // The failing entry and one behind it make a queue.
    files.SetSelected(static_cast<std::size_t>(row), true);
    form.Controller().FileViewClick();
    form.findChild<QToolButton*>("GetSelectedFilesSB")->click();
    if (how == "cancel") {
      QTRY_VERIFY_WITH_TIMEOUT(m_server.Stalled() >= 1, 10000);
      form.findChild<QToolButton*>("CancelBtn")->click();
    }
    waitIdle(form);
    m_server.Release();
    m_server.Rearm();
    // -1 and not running: the queue ended completely, whichever way it stopped.
    QCOMPARE(form.Controller().QueueIndex, -1L);
    QVERIFY(!form.Controller().QueueRunning());
    // A page of the same host times out; the user skips it.
    WhenOpen<TTimeoutDlg>([](TTimeoutDlg* dlg) { dlg->IgnoreBtn->click(); });
    // held.html is on the same host; the Skip in its time-out dialog must not touch the entry of
    // the stopped queue.
    go(form, url("/held.html"));
    m_server.Release();
    waitIdle(form);
    // The entry is still new: no position of the old queue remained for the Skip to mark as
    // present.
    QCOMPARE(files[static_cast<std::size_t>(rowOf(files, first))].State, int{fsNew});
  }

  // 6. The next command starts with a clean title, bar and file label.
  void theNextCommandResetsTheProgressDisplay_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("after a follow") << "follow";
    QTest::newRow("after a cancel") << "cancel";
  }
  void theNextCommandResetsTheProgressDisplay() {
    QFETCH(QString, before);
    m_server.Rearm();
    m_server.On("/follow.html", [](const HttpRequest&) {
      return HttpResponse::Text(
          "<html><body><a href=\"one.html\">1</a><a href=\"two.html\">2</a></body></html>");
    });
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
    auto* bar = form.findChild<QProgressBar*>("FProgressBar");
    auto* label = form.findChild<QLabel*>("FileLabel");
    // Following both links runs the progress display to its end: 100% in the title and a full bar.
    if (before == "follow") {
      go(form, url("/follow.html"));
      form.findChild<QToolButton*>("FollowAllLinksSB")->click();
      waitIdle(form);
      QCOMPARE(form.windowTitle(), QString("Brivv! - [100%]"));
      QCOMPARE(bar->value(), bar->maximum());
    } else {
      form.findChild<QComboBox*>("URLs")->lineEdit()->setText(url("/held.html"));
      form.findChild<QToolButton*>("GoButton")->click();
      QTRY_VERIFY_WITH_TIMEOUT(m_server.Stalled() >= 1, 10000);
      // The controller's Cancel handler is run directly, while the server still holds the request.
      form.Controller().CancelBtnClick();
      m_server.Release();
      waitIdle(form);
      QCOMPARE(label->text(), QString("(Cancelled)"));
    }
    // The next plain Go resets all three: a bare title, the bar at its minimum, and "(Done)" in
    // the label.
    go(form, url("/two.html"));
    QCOMPARE(form.windowTitle(), QString("Brivv!"));
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(label->text(), QString("(Done)"));
  }

  // 7. A description filled in later is announced, so the shown row changes with it.
  void aLaterDescriptionReachesTheView() {
    m_server.On("/img.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body><img src=\"pic.jpg\"></body></html>");
    });
    m_server.On("/anchor.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body><a href=\"pic.jpg\">Holiday</a></body></html>");
    });
    // With accumulation the second page's link to pic.jpg updates the same row rather than
    // starting a new list.
    const Place p = place(false, /*accumulate=*/true);
    TMainForm form({}, p.Paths);
    go(form, url("/img.html"));
    auto* view = form.findChild<TEntryListView*>("FileView");
    QAbstractItemModel* model = view->model();
    QCOMPARE(model->rowCount(), 1);
    // Column 1 holds the description; an img tag gives none.
    QCOMPARE(model->index(0, 1).data().toString(), QString());
    // Spies start after the first load, so only the second page's changes count.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    go(form, url("/anchor.html"));
    QCOMPARE(model->index(0, 1).data().toString(), QString("Holiday"));
    // A model reset announces everything; otherwise a dataChanged range must include row 0 and
    // column 1.
    bool announced = reset.count() > 0;
    for (const QList<QVariant>& args : changed) {
      const auto tl = args[0].value<QModelIndex>();
      const auto br = args[1].value<QModelIndex>();
      if (tl.row() <= 0 && br.row() >= 0 && tl.column() <= 1 && br.column() >= 1) announced = true;
    }
    QVERIFY(announced);
  }

  // 8. The address box hands back the 8-bit text the engine gave it.
  void addressBytesSurviveTheBox_data() {
    QTest::addColumn<bool>("fromList");
    QTest::newRow("set by the engine") << false;
    QTest::newRow("chosen from the list") << true;
  }
  void addressBytesSurviveTheBox() {
    QFETCH(bool, fromList);
    // The path holds one byte above 127, written as an escape so the source stays ASCII.
    m_server.On("/caf\xE9.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body>Latin</body></html>");
    });
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
    const std::string latin1 = m_server.Url("/caf\xE9.html");
    // The two ways text gets into the box: the engine appends it to the list and the user picks
    // it, or the engine sets the edit text.
    if (fromList) {
      form.UrlListAppended(latin1);
      auto* urls = form.findChild<QComboBox*>("URLs");
      urls->setCurrentIndex(urls->count() - 1);
    } else {
      form.SetAddressText(latin1);
    }
    // Compared byte for byte, so a round trip through UTF-8 would show as a mismatch.
    QCOMPARE(QByteArray::fromStdString(form.AddressText()), QByteArray::fromStdString(latin1));
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    // The byte goes out as it is or escaped, never as the two bytes of its UTF-8 form.
    const QByteArray target = QByteArray::fromStdString(m_server.Requests().back().target);
    // toLower accepts the escape in either case of its hex digits.
    QVERIFY2(target == "/caf\xE9.html" || target.toLower() == "/caf%e9.html", target.data());
    // The address stored in the controller's URL list has the same bytes.
    QCOMPARE(QByteArray::fromStdString(form.Controller().UrlList.back()),
             QByteArray::fromStdString(latin1));
  }

  // 9. Alt+F opens the File menu, also while Foward is enabled (its letter is W).
  void altFOpensTheFileMenu() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.show();
    // Alt shortcuts reach the menu bar only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Back and Forward both enabled, the state in which Forward's button is shown.
    form.EnableHistoryCommands(true, true);
    auto* file = form.findChild<QMenu*>("MIFile");
    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    file->close();
    // Forward's mnemonic is W, so Alt+F is left to the File menu.
    QCOMPARE(form.findChild<QToolButton*>("HistoryForwardSB")->text(), QString("Fo&ward"));
  }

  // 12. Only the main window's title carries the percentage; no other caption gets anything.
  void dialogCaptionsGetNothingAppended() {
    const Place p = place();
    // The full start-up path with an address argument, which creates the main window.
    auto run = StartBrivv({url("/one.html")}, p.Paths);
    run->MainForm->SetApplicationTitle("Brivv! - [67%]");
    QCOMPARE(run->MainForm->windowTitle(), QString("Brivv! - [67%]"));
    // The window system appends a set application display name to every window's caption.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  }

  // 14. Texts from a server or a page are shown as they are, never as markup.
  void serverTextsArePlainText() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    // The name holds markup, as a server could send it; each label is set to plain text so it is
    // shown literally.
    form.SetFileLabel("<b>bold</b>.zip");
    QCOMPARE(form.findChild<QLabel*>("FileLabel")->textFormat(), Qt::PlainText);
    QCOMPARE(form.findChild<QLabel*>("DirLabel")->textFormat(), Qt::PlainText);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(form.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->textFormat(),
               Qt::PlainText);
    }
  }

  // 15. The title's percentage rounds halves to even.
  void titlePercentageRoundsHalvesToEven_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("title");
    // 23 done of 40 is 57.5, which rounds to the even 58; in the next row 12.5 rounds down to 12.
    QTest::newRow("23 of 40 is 57.5") << 40 << 17 << "Brivv! - [58%]";
    QTest::newRow("1 of 8 is 12.5") << 8 << 7 << "Brivv! - [12%]";
    QTest::newRow("3 of 8 is 37.5") << 8 << 5 << "Brivv! - [38%]";
    QTest::newRow("1 of 200 is 0.5") << 200 << 199 << "Brivv! - [0%]";
    QTest::newRow("3 of 200 is 1.5") << 200 << 197 << "Brivv! - [2%]";
    QTest::newRow("1 of 3") << 3 << 2 << "Brivv! - [33%]";
    QTest::newRow("2 of 3") << 3 << 1 << "Brivv! - [67%]";
    QTest::newRow("all done") << 4 << 0 << "Brivv! - [100%]";
  }
  void titlePercentageRoundsHalvesToEven() {
    QFETCH(int, total);
    QFETCH(int, left);
    QFETCH(QString, title);
    const Place p = place();
    TMainForm form({}, p.Paths);
    TBrivvController& c = form.Controller();
    TEntryList& files = c.Lists.FileView;
    for (int i = 0; i < total; ++i) {
      const std::string name = "f" + std::to_string(i) + ".zip";
      // Adds total entries, all new; the URL host is never contacted here.
      files.FindOrAddEntry(name, "http://h/" + name, "", fsNew);
    }
    // StartProgress takes the total from the selection, here every entry.
    for (int i = 0; i < total; ++i) files.SetSelected(static_cast<std::size_t>(i), true);
    c.StartProgress(files);
    // Deselecting the finished entries leaves left selected; ShowProgress computes (total - left)
    // / total, e.g. 1 of 3 gives 33%.
    for (int i = 0; i < total - left; ++i) files.SetSelected(static_cast<std::size_t>(i), false);
    c.ShowProgress(files);
    QCOMPARE(form.windowTitle(), title);
  }

  // 16. Each status text is painted when it is set, before the loop turns again.
  void statusTextsArePaintedWhenSet() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* panel = form.findChild<QLabel*>("StatusPanel0");
    // The recorder is installed after the window is exposed, so only paints of the texts set below
    // are recorded.
    PaintRecorder recorder;
    panel->installEventFilter(&recorder);
    // Three texts set back to back with no turn of the event loop: each can appear in the
    // recording only if setting it paints the label at once.
    form.SetStatusText(0, "Beginning Transfer...");
    form.SetStatusText(0, "Receiving Header...");
    form.SetStatusText(0, "Done.");
    QCOMPARE(recorder.Painted,
             (QStringList{"Beginning Transfer...", "Receiving Header...", "Done."}));
  }

  // 17, 18. Hints go to tool tips and never cover the panels; the byte count is wide enough to
  // read, and each panel's text is in its tip as well.
  void hintsLeaveTheStatusPanelsAlone() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetStatusText(0, "Done.");
    form.SetStatusText(1, "Bytes: 300000/5000000");
    // No tool button has a status tip, so hovering writes nothing over the status bar.
    for (QToolButton* b : form.findChildren<QToolButton*>()) {
      QVERIFY2(b->statusTip().isEmpty(), qPrintable(b->objectName()));
    }
    auto* back = form.findChild<QToolButton*>("HistoryBackSB");
    QTest::mouseMove(back);
    // A status tip event is sent as hovering would send it, with the button's empty tip; the
    // status bar shows no message afterwards.
    QStatusTipEvent tip(back->statusTip());
    QApplication::sendEvent(back, &tip);
    QVERIFY(form.statusBar()->currentMessage().isEmpty());
    auto* bytes = form.findChild<QLabel*>("StatusPanel1");
    QVERIFY(bytes->isVisible());
    QVERIFY(bytes->width() >= 130);
    // The byte panel's contents are at least as wide as its text in its own font.
    QVERIFY(bytes->contentsRect().width() >=
            bytes->fontMetrics().horizontalAdvance(QString("Bytes: 300000/5000000")));
    // The tool tip repeats the panel text, so it can be read in full even where the panel is
    // narrow.
    QCOMPARE(bytes->toolTip(), QString("Bytes: 300000/5000000"));
    QCOMPARE(bytes->font(), form.statusBar()->font());
  }

  // 19. The file pane takes the room of a large window (the directory pane keeps its 80
  // pixels), and a selected row is highlighted to the edge.
  void panesUseTheRoomOfALargeWindow() {
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.resize(1400, 1000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* files = form.findChild<TFileListBox*>("FileListBox");
    // At least eight text lines tall in a 1400 x 1000 window.
    QTRY_VERIFY(files->height() >= 8 * files->fontMetrics().height());
    QCOMPARE(form.findChild<TDirectoryListBox*>("DirectoryListBox")->height(), 80);
  }

  void aSelectedRowIsHighlightedToTheRightEdge() {
    m_server.On("/wide.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body><a href=\"w.zip\">W</a></body></html>");
    });
    const Place p = place();
    TMainForm form({}, p.Paths);
    form.resize(1400, 1000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    go(form, url("/wide.html"));
    auto* files = form.findChild<TEntryListView*>("FileView");
    // The view is wider than 900 pixels, so the right edge is far beyond the columns' text.
    QVERIFY(files->viewport()->width() > 900);
    selectAllFiles(form);
    QApplication::processEvents();
    // Row 0's vertical centre, taken from column 2's rectangle.
    const QRect row = files->visualRect(files->model()->index(0, 2));
    const QImage shot = files->viewport()->grab().toImage();
    const QColor highlight = files->palette().color(QPalette::Active, QPalette::Highlight);
    const int y = row.center().y();
    // A pixel 3 pixels from the viewport's right edge has the highlight colour: the selection is
    // drawn across the full width.
    QCOMPARE(QColor(shot.pixel(files->viewport()->width() - 3, y)), highlight);
  }
};

int main(int argc, char** argv) {
  // Runs before QApplication exists, so the application is created with the test home in place.
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstWindowStates t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_window_states.moc"
