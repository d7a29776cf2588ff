// The window's history in every form (numbered History menu, History dialog, Clear History,
// Clear All URLs) and its bookmarks (editor, Bookmarks menu, file at exit).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/main_form.h"
#include "engine/controller.h"
#include "fixtures/http_server.h"
#include "gui_test_support.h"
#include "settings/qt/history_dlg.h"

using namespace brivv;
using brivv::test::HttpRequest;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;
using brivv::test::WhenOpen;

namespace {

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
  if (form.findChild<QAction*>("MIMoreHistory")->isVisible()) out << "More";
  return out;
}

}  // namespace

class TstHistoryBookmarks : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_tmp;
  int m_serial = 0;
  HttpServer m_server;

  TSettingsPaths place() {
    const QString base = m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial);
    TSettingsPaths paths;
    paths.ConfigDir = (base + "/config").toStdString();
    paths.DataDir = (base + "/data").toStdString();
    QDir().mkpath(base + "/downloads");
    TBrivvIni ini(paths);
    ini.Load();
    ini.SaveLocation = (base + "/downloads").toStdString();
    ini.MinimizeWhenBrivving = false;
    ini.BarkWhenDone = false;
    ini.Save();
    return paths;
  }

  QString url(const char* path) const { return QString::fromStdString(m_server.Url(path)); }

  static void go(TMainForm& form, const QString& address) {
    auto* urls = form.findChild<QComboBox*>("URLs");
    urls->lineEdit()->setText(address);
    QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
  }

 private slots:
  void initTestCase() {
    m_server.SetDefault([](const HttpRequest& r) {
      return HttpResponse::Text("<html><body>page " + r.target + "</body></html>");
    });
  }

  void historyMenuListsTheCurrentEntryFirst() {
    TMainForm form({}, place());
    form.show();
    const QString a = url("/A"), b = url("/B");
    QCOMPARE(historyMenu(form), QStringList());
    QVERIFY(!form.findChild<QAction*>("MIClearHistory")->isEnabled());
    go(form, a);
    go(form, b);
    go(form, a);
    QCOMPARE(historyMenu(form), QStringList({"&1 " + a + "*", "&2 " + b, "&3 " + a}));
    QVERIFY(form.findChild<QAction*>("MIClearHistory")->isEnabled());
    // Back: the menu shows the current entry first and offers More... for the newer one.
    form.findChild<QAction*>("MIHistoryBack")->trigger();
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QCOMPARE(historyMenu(form), QStringList({"&1 " + b + "*", "&2 " + a, "More"}));
    // A numbered entry goes there.
    form.findChild<QAction*>("MIHistory2")->trigger();
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QCOMPARE(form.findChild<QComboBox*>("URLs")->currentText(), a);
    QCOMPARE(form.Controller().History.Current(), 0);
    // Clear asks first, then hides the entries.
    QString asked;
    form.MessageOverride = [&asked](TMessageKind, const QString& text, TPaneButtons buttons) {
      asked = text;
      return buttons == TPaneButtons::OkCancel ? mrOk : mrCancel;
    };
    form.findChild<QAction*>("MIClearHistory")->trigger();
    QCOMPARE(asked, QString("Clear History?"));
    QCOMPARE(historyMenu(form), QStringList());
    QVERIFY(!form.findChild<QAction*>("MIClearHistory")->isEnabled());
    QVERIFY(!form.findChild<QAction*>("MIHistoryBack")->isEnabled());
  }

  void moreOpensTheHistoryDialogNewestFirst() {
    TMainForm form({}, place());
    form.show();
    QStringList visited;
    for (int i = 0; i < 12; ++i) {
      visited << url(qPrintable(QStringLiteral("/p%1").arg(i)));
      go(form, visited.back());
    }
    QCOMPARE(historyMenu(form).size(), 10);  // nine entries and More...
    form.findChild<QToolButton*>("HistoryBackSB")->click();
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QStringList rows;
    int selected = -1;
    QString title;
    WhenOpen<THistoryDlg>([&](THistoryDlg* dlg) {
      title = dlg->windowTitle();
      for (int r = 0; r < dlg->HistoryListBox->count(); ++r) {
        rows << dlg->HistoryListBox->item(r)->text();
      }
      selected = dlg->SelectedRow();
      dlg->HistoryListBox->setCurrentRow(4);
      dlg->OKBtn->click();
    });
    form.findChild<QAction*>("MIMoreHistory")->trigger();
    QCOMPARE(title, QString("History"));
    QStringList newestFirst = visited;
    std::reverse(newestFirst.begin(), newestFirst.end());
    QCOMPARE(rows, newestFirst);
    QCOMPARE(selected, 1);  // the entry Back went to
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
    QCOMPARE(form.findChild<QComboBox*>("URLs")->currentText(), visited[7]);
    QCOMPARE(form.Controller().History.Current(), 7);
    // Cancel changes nothing.
    WhenOpen<THistoryDlg>([](THistoryDlg* dlg) {
      dlg->HistoryListBox->setCurrentRow(0);
      dlg->CancelBtn->click();
    });
    form.findChild<QAction*>("MIMoreHistory")->trigger();
    QCOMPARE(form.Controller().History.Current(), 7);
  }

  void historyDialogDoubleClickAndCentredButtons() {
    THistoryDlg dlg;
    dlg.SetRows({"http://a/", "http://b/"}, 1);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (int width : {300, 517, 800}) {
      dlg.resize(width, 300);
      QApplication::processEvents();
      const int group = dlg.ButtonGroup->width();
      QCOMPARE(dlg.ButtonGroup->x(), (dlg.Panel1->width() - group) / 2);
    }
    dlg.HistoryListBoxDblClick();
    QCOMPARE(dlg.result(), int(mrOk));
    dlg.show();
    dlg.HistoryListBox->clearSelection();
    dlg.HistoryListBoxDblClick();
    QCOMPARE(dlg.result(), int(mrCancel));
  }

  void clearAllUrlsAsksYesOrNo() {
    TMainForm form({}, place());
    form.show();
    go(form, url("/A"));
    auto* urls = form.findChild<QComboBox*>("URLs");
    TPaneButtons shown{};
    form.MessageOverride = [&shown](TMessageKind, const QString&, TPaneButtons buttons) {
      shown = buttons;
      return mrNo;
    };
    form.findChild<QToolButton*>("SpeedButton1")->click();
    QCOMPARE(form.MessagesShown.back(), QString("Clear All URLs?"));
    QVERIFY(shown == TPaneButtons::YesNo);
    QCOMPARE(urls->count(), 2);
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrYes; };
    form.findChild<QToolButton*>("SpeedButton1")->click();
    QCOMPARE(urls->count(), 0);
    QCOMPARE(urls->currentText(), url("/A"));
    QCOMPARE(historyMenu(form), QStringList());
  }

  void typingIntoAnEmptyAddressBoxEnablesAdd() {
    TMainForm form({}, place());
    form.show();
    auto* urls = form.findChild<QComboBox*>("URLs");
    auto* add = form.findChild<QAction*>("MIBookmarksAdd");
    urls->lineEdit()->clear();
    QVERIFY(!add->isEnabled());
    QTest::keyClick(urls->lineEdit(), Qt::Key_X);
    QVERIFY(add->isEnabled());
    QTest::keyClick(urls->lineEdit(), Qt::Key_Backspace);
    QVERIFY(!add->isEnabled());
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstHistoryBookmarks t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_history_bookmarks.moc"
