// The help tells the truth about the program. The pages mark every caption, menu entry and hint
// of the window and its dialogs they quote as <span class="ui">, and every message and status
// text as <span class="msg">; each is compared here with the program's own text: the captions
// with the widgets of a real window and its dialogs, the messages with those the program shows
// when it is driven into them (a local server, the save-to panes, the dialogs). The letters
// table, the terminal program's options and exit statuses are compared as well.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/message_box.h"
#include "app/run_report_dlg.h"
#include "app/timeout_dlg.h"
#include "base/qt/help/help_book.h"
#include "base/qt/help/help_context.h"
#include "base/qt/help/help_viewer.h"
#include "engine/controller.h"
#include "fixtures/http_server.h"
#include "gui_test_support.h"
#include "lists/qt/entry_list_view.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/save_to_widgets.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/history_dlg.h"
#include "settings/qt/options_dlg.h"

using namespace brivv;
using brivv::test::HttpRequest;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;
using brivv::test::ServedFile;
using brivv::test::WhenOpen;

namespace {

QString readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A stretch of a page as the reader sees it: no tags, entities decoded, blanks folded.
QString plain(QString html) {
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return html.simplified();
}

// The texts of one kind of quote in a page.
QStringList quotesIn(const QString& html, const QString& kind) {
  const QRegularExpression span(QStringLiteral("<span class=\"%1\">(.*?)</span>").arg(kind),
                                QRegularExpression::DotMatchesEverythingOption);
  QStringList out;
  for (auto it = span.globalMatch(html); it.hasNext();) out << plain(it.next().captured(1));
  return out;
}

// A caption as the user reads it: mnemonic markers gone ("&&" is a plain "&").
QString readable(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove('&');
  caption.replace('\x01', '&');
  return caption.simplified();
}

// A message as one line: the program breaks lines with a single CR.
QString oneLine(QString text) {
  text.replace('\r', ' ');
  return text.simplified();
}

// The help writes the changing parts of a message as "..." (any text), "(n)" and a lone "n"
// (a number). A message the help lists by its first words matches from its start to a blank.
bool messageMatches(const QString& quote, const QString& message) {
  QString pattern = QRegularExpression::escape(quote);
  pattern.replace(QStringLiteral("\\.\\.\\."), QStringLiteral(".+?"));
  pattern.replace(QStringLiteral("\\(n\\)"), QStringLiteral("\\(\\d+\\)"));
  pattern.replace(QRegularExpression(QStringLiteral("(?<![A-Za-z\\\\])n(?![A-Za-z])")),
                  QStringLiteral("\\d+"));
  const QRegularExpression re(QStringLiteral("^(?:%1)(?=$|\\s)").arg(pattern));
  return re.match(message).hasMatch();
}

// A window whose view calls are recorded on their way to the widgets: the status texts, the
// progress label and the title exactly as the engine hands them to the window.
class TRecordingForm : public TMainForm {
 public:
  using TMainForm::TMainForm;
  QStringList Shown;
  void SetStatusText(int panel, const std::string& text) override {
    Shown << QString::fromStdString(text);
    TMainForm::SetStatusText(panel, text);
  }
  void SetFileLabel(const std::string& text) override {
    Shown << QString::fromStdString(text);
    TMainForm::SetFileLabel(text);
  }
  void SetApplicationTitle(const std::string& title) override {
    Shown << QString::fromStdString(title);
    TMainForm::SetApplicationTitle(title);
  }
};

// A port on 127.0.0.1 where nothing listens.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

}  // namespace

class TstHelpTruth : public QObject {
  Q_OBJECT

  THelpBook m_book;
  QTemporaryDir m_tmp;
  int m_serial = 0;
  HttpServer m_server;
  QSet<QString> m_captions;                // captions, entries, hints and titles, as read
  QMap<QString, QStringList> m_menuItems;  // a menu bar title and its entries, as read
  QStringList m_messages;                  // every message and status text shown, on one line

  TSettingsPaths paths() {
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial),
                            [](TBrivvIni& ini) {
                              ini.MinimizeWhenBrivving = false;
                              ini.BarkWhenDone = false;
                            });
  }
  QString url(const char* path) const { return QString::fromStdString(m_server.Url(path)); }

  void noteCaption(const QString& text) {
    const QString t = readable(text);
    if (!t.isEmpty()) m_captions << t;
  }

  // Every text a user reads on the window or dialog: its title, its controls' captions and
  // hints, its labels, group and tab titles, list headings, and every menu's entries.
  void noteWindow(QWidget* window) {
    noteCaption(window->windowTitle());
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects << window;
    for (QObject* o : objects) {
      if (auto* a = qobject_cast<QAction*>(o)) {
        noteCaption(a->text());
      } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        noteCaption(b->text());
        noteCaption(b->toolTip());
      } else if (auto* l = qobject_cast<QLabel*>(o)) {
        if (l->textFormat() != Qt::RichText) noteCaption(l->text());
      } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        noteCaption(g->title());
      } else if (auto* t = qobject_cast<QTabWidget*>(o)) {
        for (int i = 0; i < t->count(); ++i) noteCaption(t->tabText(i));
      } else if (auto* v = qobject_cast<QTreeView*>(o); v && v->model()) {
        for (int c = 0; c < v->model()->columnCount(); ++c) {
          noteCaption(v->model()->headerData(c, Qt::Horizontal).toString());
        }
        for (int r = 0; r < v->model()->rowCount() && r < 50; ++r) {
          noteCaption(v->model()->index(r, 0).data().toString());
        }
      }
      if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QAbstractButton*>(o)) {
        noteCaption(w->toolTip());
      }
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
      for (QAction* title : bar->actions()) {
        if (!title->menu()) continue;
        for (QAction* entry : title->menu()->actions()) {
          m_menuItems[readable(title->text())] << readable(entry->text());
        }
      }
    }
  }

  template <typename Texts>
  void noteMessages(const Texts& texts) {
    for (const QString& t : texts) m_messages << oneLine(t);
  }

  static void waitIdle(TMainForm& form) {
    QVERIFY(QTest::qWaitFor([&form] { return form.Controller().Idle(); }, 20000));
  }

  static void selectFile(TMainForm& form, const char* caption) {
    auto* view = form.findChild<TEntryListView*>("FileView");
    const TEntryList& files = form.Controller().Lists.FileView;
    for (std::size_t row = 0; row < files.Count(); ++row) {
      if (files[row].Caption != caption) continue;
      const QModelIndex i = view->model()->index(static_cast<int>(row), 0);
      view->scrollTo(i);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
      return;
    }
    QFAIL(caption);
  }

  // The window, its menus and pop-ups, and every dialog, for their captions.
  void collectCaptions() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    noteWindow(&form);
    // The count captions, with a list of twelve files, three of them new, and seven links.
    TBrivvController& c = form.Controller();
    c.Lists.FileView.BeginUpdate();
    for (int i = 0; i < 12; ++i) {
      const std::string name = "f" + std::to_string(i) + ".zip";
      c.Lists.FileView.FindOrAddEntry(name, "http://h/" + name, "", i < 3 ? fsNew : fsPresent);
    }
    c.Lists.FileView.EndUpdate();
    c.Lists.LinkView.BeginUpdate();
    for (int i = 0; i < 7; ++i) {
      const std::string name = "p" + std::to_string(i) + ".html";
      c.Lists.LinkView.FindOrAddEntry(name, "http://h/" + name, "", 0);
    }
    c.Lists.LinkView.EndUpdate();
    c.RefreshLists();
    c.Lists.LinkView.SetSelected(0, true);
    c.Lists.LinkView.SetSelected(1, true);
    c.ShowLinkCounts();
    noteCaption(form.findChild<QGroupBox*>("FileViewBox")->title());
    noteCaption(form.findChild<QGroupBox*>("LinkViewBox")->title());

    for (const bool links : {true, false}) {
      form.SearchDlg()->SetListCaption(links);
      noteWindow(form.SearchDlg());
    }
    noteWindow(&form.BookmarksDlg());
    TOptionsDlg options(&form);
    noteWindow(&options);
    TAboutBox about(&form);
    noteWindow(&about);
    TAuthenticateDlg login(&form);
    noteWindow(&login);
    TTimeoutDlg timeout(&form);
    noteWindow(&timeout);
    const std::vector<TReportEntry> entries;
    TRunReportDlg report(entries, true, &form);
    noteWindow(&report);
    noteMessages(QStringList{timeout.findChild<QLabel*>("Label1")->text()});
    TSaveToHooks hooks;
    TSelectDirDlg selectDir(hooks, &form);
    noteWindow(&selectDir);
    THistoryDlg history(&form);
    noteWindow(&history);
    THelpViewer viewer(HelpFile());
    noteWindow(&viewer);
    // The name box of Create Directory and the buttons of the message boxes, as shown.
    WhenOpen<QInputDialog>([this](QInputDialog* d) {
      noteCaption(d->windowTitle());
      noteCaption(d->labelText());
      noteCaption(d->textValue());
      d->reject();
    });
    form.SaveToPanes().findChild<QAction*>("CreateDirectory1")->trigger();
    for (const TPaneButtons buttons : {TPaneButtons::YesNo, TPaneButtons::OkCancel}) {
      WhenOpen<QMessageBox>([this](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) noteCaption(b->text());
        box->reject();
      });
      ShowMessageBox(&form, TMessageKind::Confirmation, QStringLiteral("?"), buttons);
    }
  }

  // The window's messages and status texts: a page, a batch, the questions of its commands, a
  // cancelled download and its continuation, a busy server, a server's refusals, a connection
  // refused.
  void collectWindowMessages() {
    std::string page = "<html><body>";
    for (const char* name : {"a.zip", "b.zip", "c.zip", "d.zip", "a-busy.zip", "big.zip"}) {
      page += std::string("<a href=\"") + name + "\">" + name + "</a> ";
    }
    page += "</body></html>";
    m_server.On("/files.html", [page](const HttpRequest&) { return HttpResponse::Text(page); });
    for (const char* name : {"/a.zip", "/b.zip", "/c.zip", "/d.zip"}) {
      m_server.On(name,
                  [](const HttpRequest&) { return HttpResponse::Text(std::string(3000, 'z')); });
    }
    // Busy once (first of the batch): the window waits the second the server asks for.
    auto busyOnce = std::make_shared<std::atomic<bool>>(true);
    m_server.On("/a-busy.zip", [busyOnce](const HttpRequest& request) {
      if (request.method == "GET" && busyOnce->exchange(false)) {
        HttpResponse r = HttpResponse::Text("busy", 503, "Service Unavailable");
        r.headers.push_back({"Retry-After", "1"});
        return r;
      }
      return HttpResponse::Text(std::string(3000, 'y'));
    });
    ServedFile big;
    big.body = std::string(200000, 'b');
    big.etag = "\"big-1\"";
    m_server.On("/big.zip", [big](const HttpRequest& r) {
      HttpResponse response = big.Answer(r);
      // The first time the download is held half way, for Cancel; the second goes through.
      if (!r.Header("Range")) {
        response.pauseAfterBodyBytes = 60000;
        response.holdMidBody = true;
      }
      return response;
    });
    m_server.On("/missing.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body>gone</body></html>", 404, "Not Found");
    });
    m_server.On("/members.html", [](const HttpRequest&) {
      return HttpResponse::Text("<html><body>no</body></html>", 401, "Unauthorized");
    });

    const TSettingsPaths p = paths();
    TRecordingForm form({url("/files.html")}, p);
    form.Settings().DownloadsAtOnce = 1;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TModalResult answer = mrCancel;
    form.MessageOverride = [&answer](TMessageKind, const QString&, TPaneButtons) { return answer; };
    form.findChild<QToolButton*>("GoButton")->click();
    waitIdle(form);
    // Deselect, answered Cancel.
    selectFile(form, "a.zip");
    form.findChild<QToolButton*>("DeselectAllFilesSB")->click();
    // New: a.zip and b.zip arrive, big.zip is held half way and cancelled.
    TEntryList& files = form.Controller().Lists.FileView;
    answer = mrOk;
    form.findChild<QToolButton*>("GetNewFilesSB")->click();
    QVERIFY(QTest::qWaitFor(
        [&form] { return form.Shown.contains(QStringLiteral("Bytes: 60000/200000")); }, 20000));
    answer = mrNo;  // the partial file of big.zip is kept
    form.findChild<QToolButton*>("CancelBtn")->click();
    waitIdle(form);
    m_server.Release();
    // The kept file goes on where it stopped.
    for (std::size_t row = 0; row < files.Count(); ++row) {
      files.SetSelected(row, files[row].Caption == "big.zip");
    }
    form.Controller().FileViewClick();
    answer = mrOk;
    form.findChild<QToolButton*>("GetSelectedFilesSB")->click();
    waitIdle(form);
    m_server.Rearm();
    // History > Clear, Clear URLs, both answered with the refusal.
    answer = mrCancel;
    form.findChild<QAction*>("MIClearHistory")->trigger();
    answer = mrNo;
    form.findChild<QToolButton*>("SpeedButton1")->click();
    // A server's refusals and a connection refused.
    answer = mrOk;
    auto* urls = form.findChild<QComboBox*>("URLs");
    for (const QString& address : {url("/missing.html"), url("/members.html"),
                                   QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())}) {
      urls->setEditText(address);
      QTest::keyClick(urls->lineEdit(), Qt::Key_Return);
      waitIdle(form);
    }
    noteMessages(form.MessagesShown);
    noteMessages(form.Shown);
    // An Open Web Browser with no browser on the system.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_tmp.path().toUtf8());
    form.findChild<QAction*>("StartBrowser1")->trigger();
    qputenv("PATH", path);
    noteMessages(form.MessagesShown);
  }

  // The messages of the other windows: the bookmark editor, the options dialog, a window that
  // cannot save its settings, and the save-to panes' file commands.
  void collectOtherMessages() {
    {
      const TSettingsPaths p = paths();
      QStringList asked;
      TBookmarksDlg dlg(p.BookmarkFile(),
                        [&asked](TMessageKind, const QString& text, TMessageButtons) {
                          asked << text;
                          return mrCancel;
                        });
      dlg.AddBookmark("http://example.org/");
      dlg.show();
      QTreeWidgetItem* bookmark = dlg.BookmarkView->topLevelItem(0)->child(0);
      QTest::mouseClick(dlg.BookmarkView->viewport(), Qt::LeftButton, {},
                        dlg.BookmarkView->visualItemRect(bookmark).center());
      QTest::mouseClick(dlg.DeleteBtn, Qt::LeftButton);
      noteMessages(asked);
    }
    {
      QStringList errors;
      TOptionsHooks hooks;
      hooks.Error = [&errors](const QString& text) { errors << text; };
      TOptionsDlg dlg(nullptr, hooks);
      dlg.PageControl1->setCurrentIndex(2);
      dlg.show();
      QApplication::setActiveWindow(&dlg);
      QVERIFY(QTest::qWaitForWindowActive(&dlg));
      dlg.DoneSoundNameEdit->setFocus();
      QTest::keyClick(dlg.DoneSoundNameEdit, Qt::Key_Tab);
      noteMessages(errors);
    }
    {
      // The settings folder's place is taken by a file.
      TSettingsPaths p = paths();
      const QString blocked = m_tmp.path() + "/blocked";
      QFile(blocked).open(QIODevice::WriteOnly);
      p.ConfigDir = (blocked + "/config").toStdString();
      QStringList shown;
      {
        TMainForm form({}, p);
        form.MessageOverride = [&shown](TMessageKind, const QString& text, TPaneButtons) {
          shown << text;
          return mrOk;
        };
      }
      noteMessages(shown);
    }
    // The save-to panes, with their questions answered from a script.
    const QString d = m_tmp.path() + "/panes";
    QDir().mkpath(d + "/inner");
    QDir().mkpath(d + "/other");
    for (const char* name : {"/a.zip", "/other/a.zip"}) {
      QFile f(d + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("a");
    }
    QStringList shown;
    std::deque<TModalResult> answers;
    QString target;
    bool trashWorks = true;
    TSaveToHooks hooks;
    hooks.Message = [&](TMessageKind, const QString& text, TPaneButtons) {
      shown << text;
      if (answers.empty()) return mrOk;
      const TModalResult r = answers.front();
      answers.pop_front();
      return r;
    };
    hooks.AskText = [](const QString&, const QString&, QString& text) {
      text = QStringLiteral("inner");
      return true;
    };
    hooks.SelectDirectory = [&target](const QString&, QString& directory) {
      directory = target;
      return mrOk;
    };
    hooks.Trash = [&trashWorks](const QString&) { return trashWorks; };
    TSaveToPanes panes(hooks);
    panes.OpenDirectory(d);
    const auto select = [&panes](const QString& name) {
      TFileListBox* box = panes.FileListBox();
      box->clearSelection();
      for (int row = 0; row < box->model()->rowCount(); ++row) {
        const QModelIndex i = box->model()->index(row, 0);
        if (i.data().toString() == name) {
          box->selectionModel()->select(i, QItemSelectionModel::Select);
        }
      }
    };
    panes.DeleteSelectedFiles();  // none selected
    select("a.zip");
    trashWorks = false;
    panes.DeleteSelectedFiles();  // asked, then the trash fails
    for (const bool move : {true, false}) {
      target = d;  // the source itself
      panes.MoveOrCopySelectedFiles(move);
      target = d + "/other";  // a file of the name there: not replaced
      answers = {mrOk, mrNo};
      panes.MoveOrCopySelectedFiles(move);
      target = d + "/gone";  // no such folder
      panes.MoveOrCopySelectedFiles(move);
    }
    panes.DirectoryListBox()->clearSelection();
    panes.DeleteSelectedDirectory();
    panes.OpenDirectory("/");
    panes.DeleteSelectedDirectory();
    panes.OpenDirectory(d + "/inner");
    panes.DeleteSelectedDirectory();  // asked, then the trash fails
    panes.OpenDirectory(d);
    panes.CreateDirectory1Click();  // "inner" exists
    noteMessages(shown);
  }

 private slots:
  void initTestCase() {
    QString error;
    QVERIFY2(m_book.Load(HelpFile(), &error), qPrintable(error));
    collectCaptions();
    collectWindowMessages();
    collectOtherMessages();
    QVERIFY(m_captions.size() > 100);
    QVERIFY(m_messages.size() > 20);
  }

  // Each caption, menu entry or hint the help quotes is the program's own; a menu path
  // ("File > Options...") names a menu of the menu bar and one of its entries.
  void everyQuotedCaptionIsTheWindows_data() {
    QTest::addColumn<QString>("quote");
    int n = 0;
    for (const QString& page : m_book.Pages()) {
      for (const QString& q : quotesIn(readAll(m_book.PathOf(page)), QStringLiteral("ui"))) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2: %3").arg(++n).arg(page, q))) << q;
      }
    }
    QVERIFY(n > 150);
  }
  void everyQuotedCaptionIsTheWindows() {
    QFETCH(QString, quote);
    if (quote.contains(QStringLiteral(" > "))) {
      const QStringList path = quote.split(QStringLiteral(" > "));
      QCOMPARE(path.size(), 2);
      QVERIFY2(m_menuItems.contains(path[0]), qPrintable("no menu " + path[0]));
      QVERIFY2(m_menuItems[path[0]].contains(path[1]),
               qPrintable(path[0] + " has " + m_menuItems[path[0]].join(", ")));
      return;
    }
    // "the Username box" quotes the label "Username:" without its colon.
    QVERIFY2(m_captions.contains(quote) || m_captions.contains(quote + ':'), qPrintable(quote));
  }

  // Each message or status text the help quotes is one the program showed.
  void everyQuotedMessageIsTheProgramsOwn_data() {
    QTest::addColumn<QString>("quote");
    int n = 0;
    for (const QString& page : m_book.Pages()) {
      for (const QString& q : quotesIn(readAll(m_book.PathOf(page)), QStringLiteral("msg"))) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2: %3").arg(++n).arg(page, q))) << q;
      }
    }
    QVERIFY(n > 30);
  }
  void everyQuotedMessageIsTheProgramsOwn() {
    QFETCH(QString, quote);
    bool found = false;
    for (const QString& m : m_messages) found = found || messageMatches(quote, m);
    QVERIFY2(found, qPrintable(quote));
  }

  // The help's placeholders: "..." stands for any text, "n" and "(n)" for numbers, and a message
  // listed by its first words matches only up to a blank.
  void messagePlaceholders_data() {
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("matches");
    QTest::newRow("exact") << "Done."
                           << "Done." << true;
    QTest::newRow("another text") << "Done."
                                  << "Error." << false;
    QTest::newRow("a word cut short") << "Clear"
                                      << "Clear History?" << true;
    QTest::newRow("not at a blank") << "Clear Hist"
                                    << "Clear History?" << false;
    QTest::newRow("a number") << "Move the Selected Files (n) to the Trash?"
                              << "Move the Selected Files (12) to the Trash?" << true;
    QTest::newRow("no number") << "Move the Selected Files (n) to the Trash?"
                               << "Move the Selected Files (x) to the Trash?" << false;
    QTest::newRow("figures") << "Bytes: n/n"
                             << "Bytes: 3000/3000" << true;
    QTest::newRow("a percentage") << "Brivv! - [n%]"
                                  << "Brivv! - [40%]" << true;
    QTest::newRow("an n in a word is a letter") << "Done."
                                                << "Dome." << false;
    QTest::newRow("a name") << "Delete: \"...\"?"
                            << "Delete: \"Go!: http://x/\"?" << true;
    QTest::newRow("first words") << "The following Error has occured: \"...\""
                                 << "The following Error has occured: \"refused\" File(s) may"
                                 << true;
  }
  void messagePlaceholders() {
    QFETCH(QString, quote);
    QFETCH(QString, message);
    QFETCH(bool, matches);
    QCOMPARE(messageMatches(quote, message), matches);
  }

  // The table of the main window's letters says which control has each letter.
  void theLettersTableIsTheWindows() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMap<QChar, QString> owners;
    for (QAction* a : form.menuBar()->actions()) {
      const QKeySequence k = QKeySequence::mnemonic(a->text());
      if (!k.isEmpty()) owners[QChar(k[0].key())] = readable(a->text());
    }
    for (QWidget* w : form.findChildren<QWidget*>()) {
      QString text;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) text = l->text();
      const QKeySequence k = QKeySequence::mnemonic(text);
      if (!k.isEmpty() && w->isVisibleTo(&form)) owners[QChar(k[0].key())] = readable(text);
    }
    const QString html = readAll(m_book.PathOf(QStringLiteral("shortcuts.html")));
    const qsizetype start = html.indexOf(QStringLiteral("<table class=\"letters\">"));
    QVERIFY(start >= 0);
    const QString table = html.mid(start, html.indexOf(QStringLiteral("</table>"), start) - start);
    const QRegularExpression row(
        QStringLiteral("<kbd>Alt\\+(.)</kbd></td><td><span class=\"ui\">(.*?)</span>"));
    QMap<QChar, QString> listed;
    for (auto it = row.globalMatch(table); it.hasNext();) {
      const auto m = it.next();
      listed[m.captured(1).at(0)] = plain(m.captured(2));
    }
    QCOMPARE(listed, owners);
  }

  // The terminal program's reference lists every option its --help names and every exit
  // status.
  void theTerminalReferenceIsComplete() {
    const QString cli = qEnvironmentVariable("BRIVV_BINARY_DIR") + "/src/cli/brivv-cli";
    QProcess p;
    p.start(cli, {QStringLiteral("--help")});
    QVERIFY2(p.waitForFinished(20000), qPrintable(cli));
    const QString usage = QString::fromUtf8(p.readAllStandardOutput());
    const QString reference = readAll(m_book.PathOf(QStringLiteral("cli-reference.html")));
    const QRegularExpression option(QStringLiteral("(?:^|[\\s,(])(--?[a-z][a-z-]*)"));
    QSet<QString> options;
    const QString optionsPart = usage.mid(usage.indexOf(QStringLiteral("Options")));
    for (auto it = option.globalMatch(optionsPart.left(optionsPart.indexOf("Output:")));
         it.hasNext();) {
      options << it.next().captured(1);
    }
    options << QStringLiteral("--help") << QStringLiteral("--version");
    QVERIFY(options.size() > 20);
    for (const QString& o : options) {
      QVERIFY2(reference.contains(QStringLiteral("<code>%1").arg(o)), qPrintable(o));
    }
    const QRegularExpression status(QStringLiteral("(?:^|[;:] )(\\d+) "));
    const QString exitPart = usage.mid(usage.indexOf(QStringLiteral("Exit status:")));
    int statuses = 0;
    for (auto it = status.globalMatch(exitPart.left(exitPart.indexOf(QStringLiteral("\n\n"))));
         it.hasNext();) {
      const QString n = it.next().captured(1);
      ++statuses;
      QVERIFY2(reference.contains(QStringLiteral("<tr><td>%1</td>").arg(n)), qPrintable(n));
    }
    QCOMPARE(statuses, 12);
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstHelpTruth t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_help_truth.moc"
