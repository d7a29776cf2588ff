// The window speaks the user's language: with a catalogue installed, every caption, hint, title,
// column header and message the window and its dialogs write themselves is looked up, as one
// whole text whose figures and names are filled in after the look-up; texts that are data
// (the product's name, names, addresses, paths) are shown as they are. A translator that marks
// every text it is asked for stands in for a catalogue: a text without the marks was never
// looked up.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/splash_form.h"
#include "app/startup.h"
#include "app/timeout_dlg.h"
#include "base/qt/help/help_viewer.h"
#include "base/qt/qt_text.h"
#include "gui_test_support.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/history_dlg.h"
#include "settings/qt/options_dlg.h"

using namespace brivv;

namespace {

const QString kOpen = QStringLiteral("\u00ab");
const QString kClose = QStringLiteral("\u00bb");

class TMarkingTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return kOpen + QString::fromUtf8(source) + kClose;
  }
  bool isEmpty() const override { return false; }
};

bool marked(const QString& text) { return text.startsWith(kOpen) && text.endsWith(kClose); }

// The window an object shows in; a menu counts as part of the window it pops up from.
QWidget* windowOf(QObject* o) {
  while (o && !o->isWidgetType()) o = o->parent();
  QWidget* w = o ? static_cast<QWidget*>(o)->window() : nullptr;
  while (qobject_cast<QMenu*>(w) && w->parentWidget()) w = w->parentWidget()->window();
  return w;
}

// Every text a user reads on a window and on the menus it owns (not on its dialogs), each with
// the object that shows it ("name: text").
QStringList textsOf(QWidget* window) {
  QStringList out;
  const auto add = [&out](const QObject* o, const QString& text) {
    if (!text.isEmpty()) out << o->objectName() + QStringLiteral(": ") + text;
  };
  add(window, window->windowTitle());
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (windowOf(w) != window) continue;
    if (w != window) add(w, w->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) add(l, l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) add(e, e->placeholderText());
    if (auto* m = qobject_cast<QMenu*>(w)) add(m, m->title());
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < t->count(); ++i) add(t, t->tabText(i));
    }
    auto* h = qobject_cast<QHeaderView*>(w);
    if (h && h->orientation() == Qt::Horizontal && !h->isHidden() && h->model()) {
      for (int i = 0; i < h->count(); ++i) {
        add(h->parent(), h->model()->headerData(i, Qt::Horizontal).toString());
      }
    }
  }
  for (QAction* a : window->findChildren<QAction*>()) {
    if (!a->isSeparator() && windowOf(a) == window) add(a, a->text());
  }
  return out;
}

// The texts of textsOf() that were not looked up, but data: those of the objects named in data
// and the texts listed there.
QStringList unmarked(const QStringList& texts, const QStringList& data = {}) {
  QStringList out;
  for (const QString& t : texts) {
    const QString name = t.section(QStringLiteral(": "), 0, 0);
    const QString text = t.section(QStringLiteral(": "), 1);
    if (!marked(text) && !data.contains(name) && !data.contains(text)) out << t;
  }
  return out;
}

}  // namespace

class TstTranslation : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_tmp;
  int m_serial = 0;
  TMarkingTranslator m_translator;

  TSettingsPaths paths() {
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial));
  }

 private slots:
  void init() { QCoreApplication::installTranslator(&m_translator); }
  void cleanup() { QCoreApplication::removeTranslator(&m_translator); }

  // The main window with its menus and panes, the splash's start texts and the About box, as
  // the program starts them.
  void mainWindowAndStart() {
    std::unique_ptr<TBrivvStartup> run = StartBrivv({}, paths());
    QVERIFY(run->Splash);
    const QStringList splash = run->Splash->History();
    QVERIFY(splash.size() >= 4);
    for (const QString& status : splash) QVERIFY2(marked(status), qPrintable(status));
    // Data: the product's name, the history's numbered entries, the path over the panes;
    // the title, the status panels and the list captions are written by the core.
    const QStringList mainData = {"MainForm",     "MIHistoryFirst", "MIHistory2",  "MIHistory3",
                                  "MIHistory4",   "MIHistory5",     "MIHistory6",  "MIHistory7",
                                  "MIHistory8",   "MIHistoryLast",  "DirLabel",    "StatusPanel0",
                                  "StatusPanel1", "StatusPanel2",   "LinkViewBox", "FileViewBox",
                                  "FileLabel"};
    const QStringList mainTexts = textsOf(run->MainForm.get());
    QVERIFY(mainTexts.size() > 60);
    QVERIFY2(unmarked(mainTexts, mainData).isEmpty(),
             qPrintable(unmarked(mainTexts, mainData).join('\n')));
    // The product's name and the credits' names and addresses stay as they are.
    const QStringList aboutData = {"ProductName", "TM",     "Label6",         "Label7",
                                   "Label8",      "Label9", "Dana Drawright", "Terry Tryall"};
    const QStringList aboutTexts = textsOf(run->AboutBox.get());
    QVERIFY2(unmarked(aboutTexts, aboutData).isEmpty(),
             qPrintable(unmarked(aboutTexts, aboutData).join('\n')));
    for (const char* name : {"ProductName", "Label6", "Label9"}) {
      QVERIFY(!marked(run->AboutBox->findChild<QLabel*>(name)->text()));
    }
  }

  void dialogs_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("data");
    QTest::newRow("options") << "options" << QStringList();
    QTest::newRow("select links or files") << "search" << QStringList();
    QTest::newRow("history") << "history" << QStringList();
    QTest::newRow("bookmarks") << "bookmarks" << QStringList();
    QTest::newRow("select directory: the label shows a path")
        << "directory" << QStringList{"DirLabel"};
    QTest::newRow("login") << "login" << QStringList();
    QTest::newRow("time-out") << "timeout" << QStringList();
    QTest::newRow("help without its pages") << "help" << QStringList();
  }

  void dialogs() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, data);
    TSaveToHooks hooks;
    std::unique_ptr<QWidget> w;
    if (dialog == "options") w = std::make_unique<TOptionsDlg>();
    if (dialog == "search") w = std::make_unique<TSearchDlg>();
    if (dialog == "history") w = std::make_unique<THistoryDlg>();
    if (dialog == "bookmarks") {
      w = std::make_unique<TBookmarksDlg>(FromQString(m_tmp.path() + "/Bookmark.txt"),
                                          TBookmarksDlg::MessageFn());
    }
    if (dialog == "directory") w = std::make_unique<TSelectDirDlg>(hooks, nullptr);
    if (dialog == "login") {
      auto login = std::make_unique<TAuthenticateDlg>();
      login->SetQuestion("Members", "127.0.0.1");
      w = std::move(login);
    }
    if (dialog == "timeout") w = std::make_unique<TTimeoutDlg>();
    if (dialog == "help")
      w = std::make_unique<THelpViewer>(m_tmp.path() + "/nowhere/help-index.txt");
    QVERIFY(w);
    const QStringList texts = textsOf(w.get());
    QVERIFY(texts.size() > 1);
    QVERIFY2(unmarked(texts, data).isEmpty(), qPrintable(unmarked(texts, data).join('\n')));
  }

  // Figures and names go into the translated text, never beside it.
  void wholeTexts() {
    TAuthenticateDlg login;
    login.SetQuestion("Members", "127.0.0.1");
    QCOMPARE(login.RealmLabel->text(), kOpen + "Realm: Members" + kClose);
    QCOMPARE(login.HostLabel->text(), kOpen + "Host: 127.0.0.1" + kClose);
    TTimeoutDlg timeout;
    timeout.Start(2);
    QTRY_COMPARE(timeout.IgnoreBtn->text(), kOpen + "&Skip (1 secs)" + kClose);
    THelpViewer help(m_tmp.path() + "/nowhere/help-index.txt");
    const QString error = help.findChild<QWidget*>("HelpTopic")->property("plainText").toString();
    QVERIFY2(error.startsWith(kOpen + kOpen + "The help index \"") && error.endsWith(kClose),
             qPrintable(error));
  }

  // The save-to panes' messages, as the window shows them (every question answered Cancel).
  void paneMessages() {
    TMainForm form({}, paths());
    form.MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrCancel; };
    form.SaveToPanes().DeleteSelectedFiles();
    form.SaveToPanes().MoveOrCopySelectedFiles(false);
    form.SaveToPanes().DeleteSelectedDirectory();
    QCOMPARE(form.MessagesShown.size(), std::size_t{3});
    QCOMPARE(form.MessagesShown[0], kOpen + "No Files Selected." + kClose);
    QCOMPARE(form.MessagesShown[1], kOpen + "No Files Selected." + kClose);
    QVERIFY2(marked(form.MessagesShown[2]), qPrintable(form.MessagesShown[2]));
  }

  // A translated About box says that the help is in English, and fits it in; in English it
  // does not say so.
  void aboutBoxSaysTheHelpIsEnglish() {
    {
      TAboutBox about;
      about.show();
      auto* note = about.findChild<QLabel*>("HelpLanguage");
      QVERIFY(note);
      QCOMPARE(note->text(), kOpen + "The help is in English." + kClose);
      auto* panel = about.findChild<QWidget*>("Panel1");
      QTRY_VERIFY(note->isVisible());
      QVERIFY(panel->contentsRect().contains(QRect(note->mapTo(panel, QPoint()), note->size())));
    }
    QCoreApplication::removeTranslator(&m_translator);
    TAboutBox english;
    QVERIFY(!english.findChild<QLabel*>("HelpLanguage"));
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstTranslation t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_translation.moc"
