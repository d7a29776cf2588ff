// The end of a download queue in the window: File > Run Report... with its Copy and Retry
// Failed, and the desktop notification when the queue ends while the window is minimised,
// against a notification service of the test's own on a session bus of its own.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <set>

#include "app/main_form.h"
#include "app/run_report_dlg.h"
#include "engine/controller.h"
#include "fixtures/http_server.h"
#include "gui_test_support.h"
#include "saveto/qt/save_to_panes.h"

using namespace brivv;
using brivv::test::HttpRequest;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;
using brivv::test::WhenOpen;

namespace {

// A session bus of the test's own (dbus-daemon), so that no notification reaches the desktop
// the tests run on. Its address goes into the environment before the application starts.
class TPrivateBus {
 public:
  TPrivateBus() {
    int out[2];
    if (::pipe(out) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    char c;
    while (m_pid > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') m_address += c;
    ::close(out[0]);
    if (m_address.isEmpty()) {
      qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
      qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }
  }
  ~TPrivateBus() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
  }
  const QString& Address() const { return m_address; }

 private:
  pid_t m_pid = -1;
  QString m_address;
};

// org.freedesktop.Notifications as a desktop offers it, recording every Notify call.
class TFakeNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Call {
    QString App;
    QString Summary;
    QString Body;
    QStringList Actions;
  };
  QList<Call> Calls;
  uint LastId = 0;

 public slots:
  uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap&, int) {
    Calls.append({app, summary, body, actions});
    return ++LastId + 100;
  }
  QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

// A window whose bark is counted instead of played.
class TBarkingForm : public TMainForm {
 public:
  using TMainForm::TMainForm;
  int Barks = 0;
  void PlayBark() override { ++Barks; }
};

std::string Links(const std::vector<std::string>& names) {
  std::string page = "<html><body>";
  for (const std::string& n : names) page += "<a href=\"" + n + "\">" + n + "</a> ";
  return page + "</body></html>";
}

}  // namespace

class TstRunReport : public QObject {
  Q_OBJECT

  QTemporaryDir m_tmp;
  int m_serial = 0;
  HttpServer m_server;
  const TPrivateBus& m_bus;

  TSettingsPaths paths(const std::function<void(TBrivvIni&)>& adjust) {
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial),
                            [&adjust](TBrivvIni& ini) {
                              ini.MinimizeWhenBrivving = false;
                              ini.BarkWhenDone = false;
                              ini.DownloadsAtOnce = 3;
                              adjust(ini);
                            });
  }
  void serve(const std::string& path, std::string body) {
    m_server.On(path, [body](const HttpRequest&) { return HttpResponse::Text(body); });
  }
  QString url(const std::string& path) const { return QString::fromStdString(m_server.Url(path)); }

  static void waitIdle(TMainForm& form) {
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
  }
  // Go on the page, then Get New, as the user clicks them.
  static void getNewFrom(TMainForm& form, const QString& page) {
    auto* urls = form.findChild<QComboBox*>("URLs");
    urls->setEditText(page);
    QTest::mouseClick(form.findChild<QToolButton*>("GoButton"), Qt::LeftButton);
    waitIdle(form);
    QTest::mouseClick(form.findChild<QToolButton*>("GetNewFilesSB"), Qt::LeftButton);
    waitIdle(form);
  }
  // File > Run Report... by its keys.
  static void openReport(TMainForm& form) {
    auto* file = form.findChild<QMenu*>("MIFile");
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_P);
  }
  std::multiset<std::string> askedSince(std::size_t from) const {
    std::multiset<std::string> paths;
    const auto requests = m_server.Requests();
    for (std::size_t i = from; i < requests.size(); ++i) paths.insert(requests[i].Path());
    return paths;
  }

 public:
  explicit TstRunReport(const TPrivateBus& bus) : m_bus(bus) {}

 private slots:
  // A queue with a failed file: the report lists each file with its outcome, reason and status;
  // Copy gives its lines; Retry Failed fetches the failed file alone, into the queue's folder.
  void reportAfterAFailureAndRetryFailed() {
    serve("/r/index.html", Links({"one.zip", "two.zip", "bad.zip"}));
    serve("/r/one.zip", "one");
    serve("/r/two.zip", "two");
    m_server.On("/r/bad.zip",
                [](const HttpRequest&) { return HttpResponse::Text("no", 404, "Not Found"); });
    const TSettingsPaths p = paths([](TBrivvIni&) {});
    TMainForm form({}, p);
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* runReport = form.findChild<QAction*>("RunReport1");
    QVERIFY(!runReport->isEnabled());
    getNewFrom(form, url("/r/index.html"));
    QCOMPARE(form.MessagesShown, std::vector<QString>{QStringLiteral("Not Found")});
    QVERIFY(runReport->isEnabled());
    const QString saveTo = QString::fromStdString(form.Settings().SaveLocation);

    // The panes move elsewhere meanwhile; the retry still writes where the queue wrote.
    QDir().mkpath(m_tmp.path() + "/elsewhere");
    QVERIFY(form.SaveToPanes().OpenDirectory(m_tmp.path() + "/elsewhere"));

    QString copied;
    QStringList rows;
    bool retryEnabled = false;
    WhenOpen<TRunReportDlg>([&](TRunReportDlg* dlg) {
      for (int i = 0; i < dlg->EntryView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = dlg->EntryView->topLevelItem(i);
        rows << QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}.join('|');
      }
      retryEnabled = dlg->RetryBtn->isEnabled();
      QTest::mouseClick(dlg->CopyBtn, Qt::LeftButton);
      copied = QGuiApplication::clipboard()->text();
      serve("/r/bad.zip", "mended");
      QTest::mouseClick(dlg->RetryBtn, Qt::LeftButton);
    });
    const std::size_t before = m_server.Requests().size();
    openReport(form);
    QCOMPARE(rows, (QStringList{"failed|bad.zip|404 Not Found|404", "done|one.zip||200",
                                "done|two.zip||200"}));
    QVERIFY(retryEnabled);
    QVERIFY2(copied.contains("failed\t404\t" + url("/r/bad.zip") + "\t" + saveTo +
                             "/bad.zip\t404 Not Found\n"),
             qPrintable(copied));
    waitIdle(form);
    QCOMPARE(askedSince(before), (std::multiset<std::string>{"/r/bad.zip"}));
    QFile mended(saveTo + "/bad.zip");
    QVERIFY(mended.open(QIODevice::ReadOnly));
    QCOMPARE(mended.readAll(), QByteArray("mended"));
    QCOMPARE(form.SaveToPanes().Directory(), saveTo);

    // The retry's own report: the one file, done; nothing left to retry.
    WhenOpen<TRunReportDlg>([&](TRunReportDlg* dlg) {
      rows.clear();
      for (int i = 0; i < dlg->EntryView->topLevelItemCount(); ++i) {
        rows << dlg->EntryView->topLevelItem(i)->text(0);
      }
      retryEnabled = dlg->RetryBtn->isEnabled();
      QTest::mouseClick(dlg->CloseBtn, Qt::LeftButton);
    });
    openReport(form);
    QCOMPARE(rows, QStringList{"done"});
    QVERIFY(!retryEnabled);
  }

  // The notification: sent when a queue ends while the window is minimised (beside the bark),
  // clicking it restores the window; none when the window is not minimised, when the setting is
  // off, and nothing held up when the service is gone.
  void notificationWhenAQueueEndsMinimised() {
    if (m_bus.Address().isEmpty()) QSKIP("no dbus-daemon to run a session bus of the test's own");
    QDBusConnection fakeBus =
        QDBusConnection::connectToBus(m_bus.Address(), QStringLiteral("fake-notifications"));
    QVERIFY(fakeBus.isConnected());
    TFakeNotifications service;
    QVERIFY(fakeBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(fakeBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    serve("/n/good.html", Links({"g1.zip", "g2.zip"}));
    serve("/n/mixed.html", Links({"m1.zip", "m2.zip", "m3.zip"}));
    for (const char* n : {"/n/g1.zip", "/n/g2.zip", "/n/m3.zip"}) serve(n, n);
    m_server.On("/n/m1.zip", [](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text("m1");
      r.holdBeforeHeaders = true;
      return r;
    });
    m_server.On("/n/m2.zip",
                [](const HttpRequest&) { return HttpResponse::Text("no", 404, "Not Found"); });
    // Each later queue downloads one new file of a page of its own.
    int pages = 0;
    const auto onePage = [this, &pages] {
      const std::string name = "one" + std::to_string(++pages) + ".zip";
      serve("/n/" + name, name);
      serve("/n/one" + std::to_string(pages) + ".html", Links({name}));
      return url("/n/one" + std::to_string(pages) + ".html");
    };
    const TSettingsPaths p = paths([](TBrivvIni& ini) {
      ini.NotifyWhenDone = true;
      ini.MinimizeWhenBrivving = true;
      ini.RestoreWhenDone = false;
      ini.BarkWhenDone = true;
    });
    TBarkingForm form({}, p);
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto minimised = [&form] { return (form.windowState() & Qt::WindowMinimized) != 0; };

    getNewFrom(form, url("/n/good.html"));
    QTRY_COMPARE(service.Calls.size(), 1);
    QCOMPARE(service.Calls[0].App, QStringLiteral("Brivv!"));
    QCOMPARE(service.Calls[0].Summary, QStringLiteral("Brivv!"));
    QCOMPARE(service.Calls[0].Body, QStringLiteral("2 files downloaded"));
    QVERIFY(service.Calls[0].Actions.contains(QStringLiteral("default")));
    QCOMPARE(form.Barks, 1);
    QVERIFY(minimised());

    // A click on another program's notification is not ours; a click on ours restores.
    const auto click = [&fakeBus](uint id) {
      QDBusMessage signal = QDBusMessage::createSignal(
          QStringLiteral("/org/freedesktop/Notifications"),
          QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
      signal << id << QStringLiteral("default");
      QVERIFY(fakeBus.send(signal));
    };
    click(service.LastId + 100 + 7);
    QTest::qWait(200);  // a signal that should change nothing: give it the time to arrive
    QVERIFY(minimised());
    click(service.LastId + 100);
    QTRY_VERIFY(!minimised());

    // A failure's box brings the window up; minimised again while a file still runs, the end
    // of the queue is told with the failure counted.
    auto* urls = form.findChild<QComboBox*>("URLs");
    urls->setEditText(url("/n/mixed.html"));
    QTest::mouseClick(form.findChild<QToolButton*>("GoButton"), Qt::LeftButton);
    waitIdle(form);
    QTest::mouseClick(form.findChild<QToolButton*>("GetNewFilesSB"), Qt::LeftButton);
    QTRY_VERIFY(std::find(form.MessagesShown.begin(), form.MessagesShown.end(),
                          QStringLiteral("Not Found")) != form.MessagesShown.end());
    QVERIFY(!minimised());
    form.showMinimized();
    QVERIFY(m_server.WaitStalled(1));
    m_server.Release();
    waitIdle(form);
    m_server.Rearm();
    QTRY_COMPARE(service.Calls.size(), 2);
    QCOMPARE(service.Calls[1].Body, QStringLiteral("2 files downloaded, 1 failed"));

    // Not minimised, or the setting off: no notification.
    form.Settings().MinimizeWhenBrivving = false;
    form.showNormal();
    getNewFrom(form, onePage());
    form.Settings().MinimizeWhenBrivving = true;
    form.Settings().NotifyWhenDone = false;
    getNewFrom(form, onePage());
    QVERIFY(minimised());
    QCOMPARE(form.Barks, 3);  // a queue stopped by a failure ends without the done actions

    // The service gone: the queue ends as ever, nothing waits for an answer.
    form.Settings().NotifyWhenDone = true;
    QVERIFY(fakeBus.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    form.showNormal();
    getNewFrom(form, onePage());
    QVERIFY(minimised());
    QCOMPARE(form.Barks, 4);
    QCOMPARE(service.Calls.size(), 2);
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  const TPrivateBus bus;
  QApplication app(argc, argv);
  TstRunReport t(bus);
  return QTest::qExec(&t, argc, argv);
}

#include "tst_run_report.moc"
