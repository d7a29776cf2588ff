// The window closed by a signal (a logout, kill, a shutdown): it ends as File > Exit does,
// asks nothing, cancels a running batch and removes its partial files, and writes the settings.
// The signals are real ones, sent to this process.
#include <signal.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/authenticate_dlg.h"
#include "app/exit_signals.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "engine/controller.h"
#include "fixtures/http_server.h"
#include "gui_test_support.h"
#include "saveto/partial_file.h"

using namespace brivv;
using brivv::test::HttpRequest;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;

class TstExitSignals : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_tmp;
  int m_serial = 0;
  HttpServer m_server;
  // Made once the test runner has set its own handlers, so that the signals come here.
  std::unique_ptr<TExitSignals> m_signals;

  QString url(const char* path) const { return QString::fromStdString(m_server.Url(path)); }

  struct Run {
    std::unique_ptr<TBrivvStartup> Startup;
    TSettingsPaths Paths;
    QString SaveTo;
  };
  // The program's start with an address, the signals connected as main() connects them.
  Run start(const QString& address) {
    const QString base = m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial);
    Run run;
    run.Paths = test::SettingsIn(base, [](TBrivvIni& ini) {
      ini.MinimizeWhenBrivving = false;
      ini.BarkWhenDone = false;
      ini.DownloadsAtOnce = 2;
    });
    run.SaveTo = base + "/downloads";
    run.Startup = StartBrivv({address}, run.Paths);
    connect(m_signals.get(), &TExitSignals::Received, run.Startup->MainForm.get(),
            &TMainForm::CloseOnSignal);
    return run;
  }

  // The run ends as main() ends it: the window closed, then destroyed (which saves). Gives the
  // texts of the message boxes it showed.
  static std::vector<QString> endRun(Run& run) {
    [&run] { QTRY_VERIFY_WITH_TIMEOUT(!run.Startup->MainForm->isVisible(), 10000); }();
    const std::vector<QString> shown = run.Startup->MainForm->MessagesShown;
    run.Startup.reset();
    return shown;
  }

  static TBrivvIni stored(const Run& run) {
    TBrivvIni ini(run.Paths);
    ini.Load();
    return ini;
  }

 private slots:
  void initTestCase() {
    test::PrepareTestHome();
    m_signals = std::make_unique<TExitSignals>();
    QVERIFY(m_signals->Installed());
    std::string listing;
    for (const char* name : {"a.zip", "b.zip", "c.zip"}) {
      listing += std::string("<a href=\"") + name + "\">" + name + "</a> ";
    }
    for (const char* index : {"/files/index.html", "/big/index.html"}) {
      m_server.On(index, [listing](const HttpRequest&) {
        return HttpResponse::Text("<html><body>" + listing + "</body></html>");
      });
    }
    // Every file sends its first kilobyte, then waits.
    m_server.SetDefault([](const HttpRequest& r) {
      if (r.Path() == "/secret.html") {
        HttpResponse denied = HttpResponse::Text("no", 401, "Unauthorized");
        denied.headers.push_back({"WWW-Authenticate", "Basic realm=\"Members\""});
        return denied;
      }
      // Under /big/ over 1 MiB: a partial file gets its record when the reply's headers are read.
      const bool big = r.Path().rfind("/big/", 0) == 0;
      HttpResponse file = HttpResponse::Text(std::string(big ? std::size_t{2} << 20 : 100000, 'z'));
      file.pauseAfterBodyBytes = 1000;
      file.holdMidBody = true;
      return file;
    });
  }

  void init() { m_server.Rearm(); }
  void cleanup() { m_server.Release(); }

  // Which signal, and what the batch's partial files and a partial file kept before become.
  void signalDuringABatch_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM (logout, kill)") << int(SIGTERM);
    QTest::newRow("SIGHUP (terminal gone)") << int(SIGHUP);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
  }
  void signalDuringABatch() {
    QFETCH(int, signalNumber);
    const QString address = url("/files/index.html");
    Run run = start(address);
    // A partial file the user kept from an earlier run: not this batch's to remove.
    QFile kept(run.SaveTo + "/old.zip.part");
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept by the user");
    kept.close();

    TMainForm& form = *run.Startup->MainForm;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(form.Controller().Idle(), 10000);
    auto* getNew = form.findChild<QToolButton*>("GetNewFilesSB");
    QVERIFY(getNew->isEnabled());
    QTest::mouseClick(getNew, Qt::LeftButton);
    // Two at once: both have their first bytes on the way and their partial files open.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.Stalled() >= 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(run.SaveTo).entryList({"*.zip.part"}, QDir::Files).size(), 3,
                              10000);

    ::kill(::getpid(), signalNumber);
    const std::vector<QString> shown = endRun(run);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(shown.empty(), "no question held the exit up");
    QCOMPARE(QDir(run.SaveTo).entryList(QDir::Files | QDir::Hidden), QStringList{"old.zip.part"});
    TBrivvIni ini = stored(run);
    QCOMPARE(QString::fromStdString(ini.UrlSelected), address);
    QVERIFY(std::find(ini.UrlList.begin(), ini.UrlList.end(), address.toStdString()) !=
            ini.UrlList.end());
  }

  // The user's Cancel asks about each partial file; the signal comes while the first question
  // is open. It closes unanswered, the second is not shown, and both files go.
  void signalWhileThePartialFileQuestionIsOpen() {
    Run run = start(url("/big/index.html"));
    TMainForm& form = *run.Startup->MainForm;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(form.Controller().Idle(), 10000);
    QTest::mouseClick(form.findChild<QToolButton*>("GetNewFilesSB"), Qt::LeftButton);
    // Both downloads have read their replies' headers: their partial files carry a record.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.Stalled() >= 2, 10000);
    const QStringList both = {"a.zip.part", "b.zip.part"};
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(both.begin(), both.end(),
                    [&run](const QString& n) {
                      return ReadPartialRecord((run.SaveTo + "/" + n).toStdString()).has_value();
                    }),
        10000);
    int questions = 0;
    test::WhenOpen<QMessageBox>([&](QMessageBox*) {
      ++questions;
      ::kill(::getpid(), SIGTERM);
    });
    QTest::mouseClick(form.findChild<QToolButton*>("CancelBtn"), Qt::LeftButton);
    const std::vector<QString> shown = endRun(run);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(questions, 1);
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(shown[0].startsWith("Remove Partial File:"));
    QCOMPARE(QDir(run.SaveTo).entryList(QDir::Files | QDir::Hidden), QStringList{});
  }

  // A question open when the signal comes (here the login dialog) is closed unanswered; the
  // window still closes and nothing of the question is stored.
  void signalWhileAQuestionIsOpen() {
    const QString address = url("/secret.html");
    Run run = start(address);
    TMainForm& form = *run.Startup->MainForm;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    bool asked = false;
    test::WhenOpen<TAuthenticateDlg>([&](TAuthenticateDlg* dlg) {
      asked = true;
      dlg->UsernameEdit->setText("ann");
      ::kill(::getpid(), SIGTERM);
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    endRun(run);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(asked);
    TBrivvIni ini = stored(run);
    QCOMPARE(QString::fromStdString(ini.UrlSelected), address);
    QVERIFY(ini.FindRealm("127.0.0.1:" + std::to_string(m_server.Port()), "\"Members\"") ==
            nullptr);
  }
};

QTEST_MAIN(TstExitSignals)
#include "tst_exit_signals.moc"
