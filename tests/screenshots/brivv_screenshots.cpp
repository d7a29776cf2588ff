// brivv_screenshots: pictures of the window program for documentation and visual checks, a
// test aid that ships in no package. It starts the window as brivv does on an address, runs Go,
// waits for the lists, and saves pictures of the main window and of its dialogs (login,
// time-out, About, select directory, the three options pages, the select dialog, history,
// bookmarks, help) into a directory; under a window manager also whole-screen pictures of the
// window as it opens, of the dialogs with their frames, of a batch several files at once and of
// a batch with its questions. Then it quits. scripts/screenshots.sh runs it against a small
// local site.
//
// Usage: brivv_screenshots DIRECTORY ADDRESS [PREFIX]
//
// With a prefix, a short tour in the user's language (LANGUAGE/LANG): whole-screen pictures of
// the window with the site's lists (PREFIX-main.png), the three options pages
// (PREFIX-options-*.png) and a question (PREFIX-question.png, whether to move the save-to folder
// to the trash; answered Cancel). It wants a window manager.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/splash_form.h"
#include "app/startup.h"
#include "app/timeout_dlg.h"
#include "base/qt/help/help_context.h"
#include "base/qt/help/help_viewer.h"
#include "base/qt/qt_text.h"
#include "base/qt/qt_window.h"
#include "base/qt/translations.h"
#include "engine/controller.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/history_dlg.h"
#include "settings/qt/options_dlg.h"

namespace brivv {
namespace {

void save(QWidget* w, const QString& directory, const QString& name) {
  QApplication::processEvents();
  w->grab().save(directory + '/' + name + QStringLiteral(".png"));
}

// Shows a dialog without blocking, lets it paint, saves it, closes it.
void shoot(QDialog* dlg, const QString& directory, const QString& name) {
  dlg->show();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
  save(dlg, directory, name);
  dlg->hide();
}

void settle() {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The help window on its contents, on a keyword search, and on F1 over the file list.
void shootHelp(TMainForm* form, const QString& directory) {
  THelpViewer* viewer = ShowHelpContents(form);
  settle();
  save(viewer, directory, QStringLiteral("help-contents"));

  viewer = ShowHelpKeywordSearch(form, QStringLiteral("overwrite"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(viewer->SearchBox(), &enter);
  settle();
  save(viewer, directory, QStringLiteral("help-search-overwrite"));
  viewer->hide();

  QWidget* files = form->findChild<QWidget*>(QStringLiteral("FileView"));
  form->activateWindow();
  files->setFocus();
  settle();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(files, &f1);
  settle();
  if (THelpViewer* shown = CurrentHelpViewer()) {
    save(shown, directory, QStringLiteral("help-f1-file-list"));
    shown->hide();
  }
}

// The whole screen as the window manager shows it: frames, captions, tool tips.
void saveScreen(const QString& directory, const QString& name) {
  QApplication::processEvents();
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  if (!shot.isNull()) shot.save(directory + '/' + name + QStringLiteral(".png"));
}

// Runs fn once ready() holds (looked at every 50 ms), then after a pause to let things paint;
// gives up after 40 s so an unexpected state cannot keep the tour alive.
void whenReady(QObject* context, std::function<bool()> ready, int pauseMs,
               std::function<void()> fn) {
  auto* poll = new QTimer(context);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(poll, &QTimer::timeout, context, [=] {
    if (!ready() && started->elapsed() < 40000) return;
    poll->stop();
    poll->deleteLater();
    QTimer::singleShot(pauseMs, context, fn);
  });
  poll->start(50);
}

template <typename T>
T* openModal() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Selects exactly the file entries with these names and starts Get Selected.
void getFiles(TMainForm* form, const std::vector<std::string>& names) {
  TBrivvController& c = form->Controller();
  TEntryList& files = c.Lists.FileView;
  for (std::size_t row = 0; row < files.Count(); ++row) {
    bool wanted = false;
    for (const std::string& n : names) wanted |= files[row].Caption == n;
    files.SetSelected(row, wanted);
  }
  c.FileViewClick();
  c.GetSelectedFilesSBClick();
}

// Under a window manager: a batch that minimises the window and a 404 that brings it back
// with its error box; the time-out dialog's caption while a batch runs; the status bar while
// the pointer rests on a button; a wide list with a selected row.
void batchTour(TMainForm* form, const QString& directory) {
  TBrivvController& c = form->Controller();
  form->MessageOverride = nullptr;  // the real boxes, answered below
  form->Settings().MinimizeWhenBrivving = true;
  getFiles(form, {"big.zip", "missing.zip"});
  QTimer::singleShot(700, form, [form, directory, &c] {
    saveScreen(directory, QStringLiteral("batch-minimised"));
    whenReady(
        form, [] { return openModal<QMessageBox>() != nullptr; }, 700,
        [form, directory, &c] {
          saveScreen(directory, QStringLiteral("batch-404-restored"));
          if (auto* box = openModal<QMessageBox>()) box->accept();
          whenReady(
              form, [&c] { return c.Idle(); }, 300,
              [form, directory, &c] {
                c.HTTP1.SetTimeoutUnit(std::chrono::milliseconds(400));
                getFiles(form, {"stall.zip", "tools.zip"});
                whenReady(
                    form, [] { return openModal<TTimeoutDlg>() != nullptr; }, 2200,
                    [form, directory, &c] {
                      saveScreen(directory, QStringLiteral("batch-timeout"));
                      if (auto* dlg = openModal<TTimeoutDlg>()) dlg->Button3->click();
                      // The partial-file question of the cancelled download: keep nothing.
                      whenReady(
                          form, [&c] { return openModal<QMessageBox>() || c.Idle(); }, 100,
                          [form, directory, &c] {
                            if (auto* box = openModal<QMessageBox>()) {
                              box->button(QMessageBox::Yes)->click();
                            }
                            whenReady(
                                form, [&c] { return c.Idle(); }, 300,
                                [form, directory] {
                                  form->showNormal();
                                  form->resize(1000, 640);
                                  auto* button = form->findChild<QToolButton*>("GetAllFilesSB");
                                  QCursor::setPos(button->mapToGlobal(button->rect().center()));
                                  QTimer::singleShot(1800, form, [form, directory] {
                                    saveScreen(directory, QStringLiteral("hover-status"));
                                    QCursor::setPos(0, 0);
                                    form->resize(1260, 820);
                                    form->move(0, 0);
                                    TEntryList& files = form->Controller().Lists.FileView;
                                    for (std::size_t row = 0; row < files.Count(); ++row) {
                                      files.SetSelected(row, row == 1);
                                    }
                                    form->Controller().FileViewClick();
                                    QTimer::singleShot(800, form, [form, directory] {
                                      saveScreen(directory, QStringLiteral("wide-list"));
                                      form->close();
                                      QApplication::quit();
                                    });
                                  });
                                });
                          });
                    });
              });
        });
  });
}

// Whole-screen pictures under a window manager: each dialog with its frame where it opens,
// the window at 1400 x 1000, and a batch of six slow files four at once half way (the bytes
// panel, the file label and the address, the running rows, the bar and the title). Then next.
void layoutTour(TMainForm* form, const QString& directory, std::function<void()> next) {
  form->activateWindow();
  TSearchDlg* search = form->SearchDlg();
  search->setWindowTitle(QStringLiteral("Select Files"));
  search->SetListCaption(false);
  TAboutBox about(form);
  TOptionsDlg options(form);
  options.Fill(form->Settings());
  THistoryDlg history(form);
  history.SetRows({"http://www.example.org/", "http://www.example.org/files/"}, 0);
  const std::pair<QDialog*, const char*> dialogs[] = {{search, "frame-select"},
                                                      {&about, "frame-about"},
                                                      {&options, "frame-options"},
                                                      {&history, "frame-history"},
                                                      {&form->BookmarksDlg(), "frame-bookmarks"}};
  for (const auto& [dlg, name] : dialogs) {
    if (dlg == &options) {
      options.adjustSize();
      CentreOnScreen(&options);
    }
    if (dlg == &history) CentreOnScreen(&history);
    dlg->show();
    settle();
    settle();
    saveScreen(directory, QString::fromLatin1(name));
    dlg->hide();
  }
  form->showNormal();
  form->resize(1400, 1000);
  form->move(0, 0);
  QTimer::singleShot(800, form, [form, directory, next] {
    saveScreen(directory, QStringLiteral("window-1400x1000"));
    form->resize(1100, 760);
    form->Settings().DownloadsAtOnce = 4;
    getFiles(form, {"slow1.zip", "slow2.zip", "slow3.zip", "slow4.zip", "slow5.zip", "slow6.zip"});
    TBrivvController& c = form->Controller();
    // The slow files' rows in view.
    auto* view = form->findChild<QTreeView*>(QStringLiteral("FileView"));
    for (std::size_t row = 0; row < c.Lists.FileView.Count(); ++row) {
      if (c.Lists.FileView[row].Caption == "slow1.zip") {
        view->scrollTo(view->model()->index(static_cast<int>(row), 0),
                       QAbstractItemView::PositionAtTop);
      }
    }
    // Half way: the first file done, four under way, one waiting.
    whenReady(
        form, [&c] { return c.Lists.FileView.SelectedCount() <= 5; }, 200,
        [form, directory, next, &c] {
          saveScreen(directory, QStringLiteral("several-at-once"));
          whenReady(
              form, [&c] { return c.Idle(); }, 300,
              [form, directory, next] {
                saveScreen(directory, QStringLiteral("several-at-once-done"));
                form->Settings().DownloadsAtOnce = 1;
                next();
              });
        });
  });
}

void StartScreenshotTour(TBrivvStartup& run, const QString& directory) {
  QDir().mkpath(directory);
  if (run.Splash) save(run.Splash, directory, QStringLiteral("splash"));
  TMainForm* form = run.MainForm.get();
  // Questions are answered with their first button; nobody is there to click.
  form->MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
  TBrivvIni& settings = form->Settings();
  settings.MinimizeWhenBrivving = false;
  settings.BarkWhenDone = false;

  QTimer::singleShot(800, form, [form, directory] {
    // The window as it opens, with its frame, and its sizes (client area, frame, minimum).
    saveScreen(directory, QStringLiteral("window-open"));
    QFile sizes(directory + QStringLiteral("/window-open.txt"));
    if (sizes.open(QIODevice::WriteOnly)) {
      sizes.write(QStringLiteral("client %1x%2, menu bar %3, frame %4x%5, minimum %6x%7\n")
                      .arg(form->width())
                      .arg(form->height())
                      .arg(form->menuBar()->height())
                      .arg(form->frameGeometry().width())
                      .arg(form->frameGeometry().height())
                      .arg(form->minimumWidth())
                      .arg(form->minimumHeight())
                      .toUtf8());
    }
    form->Controller().GoButtonClick();
    auto* poll = new QTimer(form);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, form, [form, poll, started, directory] {
      TBrivvController& c = form->Controller();
      if (!c.Idle() && started->elapsed() < 20000) return;
      poll->stop();
      poll->deleteLater();
      // Two files selected, as a user would before Get Selected.
      TEntryList& files = c.Lists.FileView;
      for (std::size_t row = 0; row < files.Count() && row < 4; row += 2) {
        files.SetSelected(row, true);
      }
      c.FileViewClick();
      save(form, directory, QStringLiteral("main"));

      TAuthenticateDlg login(form);
      login.SetQuestion(QStringLiteral("\"Members Only\""), QStringLiteral("127.0.0.1"));
      login.UsernameEdit->setText(QStringLiteral("guest"));
      login.PasswordEdit->setText(QStringLiteral("secret"));
      shoot(&login, directory, QStringLiteral("login"));

      TTimeoutDlg timeout(form);
      timeout.Start(15);
      timeout.Timer1->stop();
      timeout.Timer1Timer();
      timeout.Timer1Timer();
      shoot(&timeout, directory, QStringLiteral("timeout"));

      TAboutBox about(form);
      shoot(&about, directory, QStringLiteral("about"));

      TSaveToHooks hooks;
      TSelectDirDlg select(hooks, form);
      select.SetDirectory(form->SaveToPanes().Directory());
      shoot(&select, directory, QStringLiteral("selectdir"));

      TOptionsDlg options(form);
      options.Fill(form->Settings());
      options.PlaySoundWhenDoneCB->setChecked(true);
      const char* pages[] = {"options-filetypes", "options-display", "options-brivv"};
      for (int page = 0; page < TOptionsDlg::kPageCount; ++page) {
        options.PageControl1->setCurrentIndex(page);
        shoot(&options, directory, QString::fromLatin1(pages[page]));
      }

      TSearchDlg* search = form->SearchDlg();
      search->setWindowTitle(QStringLiteral("Select Files"));
      search->SearchCaptionListCB->setText(QStringLiteral("File List"));
      search->FindText->setEditText(QStringLiteral("zip"));
      shoot(search, directory, QStringLiteral("select"));

      // History and bookmarks (the tour runs in a home of its own).
      THistoryDlg history(form);
      history.SetRows(HistoryListRows(c.History, c.UrlList), HistoryListCurrentRow(c.History));
      shoot(&history, directory, QStringLiteral("history"));
      QMenu* historyMenu = form->findChild<QMenu*>(QStringLiteral("MIHistory"));
      historyMenu->popup(form->mapToGlobal(QPoint(120, 30)));
      save(historyMenu, directory, QStringLiteral("historymenu"));
      historyMenu->hide();
      TBookmarksDlg& bookmarks = form->BookmarksDlg();
      bookmarks.AddBookmark("http://www.example.org/");
      bookmarks.BookmarkView->setCurrentItem(bookmarks.BookmarkView->topLevelItem(0));
      bookmarks.Button1Click();
      bookmarks.BookmarkView->closePersistentEditor(bookmarks.BookmarkView->currentItem());
      bookmarks.AddBookmark("http://www.example.org/files/");
      bookmarks.BookmarkViewDragDrop(bookmarks.BookmarkView->topLevelItem(0)->child(2),
                                     bookmarks.BookmarkView->currentItem());
      shoot(&bookmarks, directory, QStringLiteral("bookmarks"));
      form->RebuildBookmarksMenu();
      QMenu* bookmarksMenu = form->findChild<QMenu*>(QStringLiteral("MIBookmarks"));
      bookmarksMenu->popup(form->mapToGlobal(QPoint(180, 30)));
      QApplication::processEvents();
      const QList<QAction*> entries = bookmarksMenu->actions();
      if (!entries.isEmpty() && entries.back()->menu()) {
        bookmarksMenu->setActiveAction(entries.back());
        entries.back()->menu()->popup(
            bookmarksMenu->mapToGlobal(bookmarksMenu->actionGeometry(entries.back()).topRight()));
        save(entries.back()->menu(), directory, QStringLiteral("bookmarksubmenu"));
      }
      save(bookmarksMenu, directory, QStringLiteral("bookmarksmenu"));
      bookmarksMenu->hide();

      shootHelp(form, directory);

      layoutTour(form, directory, [form, directory] { batchTour(form, directory); });
    });
    poll->start(100);
  });
}

// The short tour in the user's language: the window with the site's lists, the options pages
// and a question, each with its frame, then quit.
void StartLanguageTour(TBrivvStartup& run, const QString& directory, const QString& prefix) {
  QDir().mkpath(directory);
  TMainForm* form = run.MainForm.get();
  TBrivvIni& settings = form->Settings();
  settings.MinimizeWhenBrivving = false;
  settings.BarkWhenDone = false;
  const QString name = prefix + '-';
  TBrivvController& c = form->Controller();
  QTimer::singleShot(800, form, [form, directory, name, &c] {
    c.GoButtonClick();
    whenReady(
        form, [&c] { return c.Idle(); }, 500,
        [form, directory, name, &c] {
          TEntryList& files = c.Lists.FileView;
          for (std::size_t row = 0; row < files.Count() && row < 4; row += 2) {
            files.SetSelected(row, true);
          }
          c.FileViewClick();
          saveScreen(directory, name + QStringLiteral("main"));
          TOptionsDlg options(form);
          options.Fill(form->Settings());
          const char* pages[] = {"options-filetypes", "options-display", "options-brivv"};
          for (int page = 0; page < TOptionsDlg::kPageCount; ++page) {
            options.PageControl1->setCurrentIndex(page);
            options.show();
            settle();
            saveScreen(directory, name + QString::fromLatin1(pages[page]));
          }
          options.hide();
          // A question: whether to move the save-to folder to the trash (answered Cancel).
          form->MessageOverride = nullptr;
          whenReady(
              form, [] { return openModal<QMessageBox>() != nullptr; }, 500,
              [directory, name] {
                saveScreen(directory, name + QStringLiteral("question"));
                if (auto* box = openModal<QMessageBox>()) {
                  QAbstractButton* cancel = box->button(QMessageBox::Cancel);
                  cancel ? cancel->click() : box->reject();
                }
                QTimer::singleShot(300, [] { QApplication::quit(); });
              });
          form->SaveToPanes().DeleteSelectedDirectory();
        });
  });
}

}  // namespace
}  // namespace brivv

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brivv"));
  QApplication::setDesktopFileName(QStringLiteral("brivv"));
  // The core collates by the user's locale but reads numbers the C way.
  std::setlocale(LC_NUMERIC, "C");
  const QStringList args = QApplication::arguments();
  if (args.size() != 3 && args.size() != 4) {
    std::fprintf(stderr, "usage: brivv_screenshots DIRECTORY ADDRESS [PREFIX]\n");
    return 2;
  }
  // As brivv does: the user's language, English without a catalogue for it.
  brivv::LoadTranslations();
  // The address as brivv's only argument: the window starts on it, without the splash.
  auto run = brivv::StartBrivv(QStringList{args[2]}, brivv::TSettingsPaths::Defaults());
  if (args.size() == 4) {
    brivv::StartLanguageTour(*run, args[1], args[3]);
  } else {
    brivv::StartScreenshotTour(*run, args[1]);
  }
  return app.exec();
}
