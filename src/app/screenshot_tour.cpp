/*
 * Drives the running program through a scripted tour and saves pictures of its windows as PNG
 * files in one directory. A single-shot timer presses Go, and a polling timer waits until the
 * controller is idle or 20 seconds have passed. Inside that timer's handler, the steps run one
 * after another: select files, then build each dialog on the stack, show it without a modal loop,
 * grab it and hide it. The help window is shot last and the application quits. save, shoot and
 * settle all pump events, so pending paints land in the grabbed image.
 */
#include "app/screenshot_tour.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/splash_form.h"
#include "app/startup.h"
#include "app/timeout_dlg.h"
#include "engine/controller.h"
#include "help/qt/help_context.h"
#include "help/qt/help_viewer.h"
#include "lists/qt/qt_text.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/select_dir_dlg.h"

namespace brivv {
namespace {

void save(QWidget* w, const QString& directory, const QString& name) {
  // Pending events, paints among them, are handled first so the grab shows the current state; the
  // picture is written as directory/name.png.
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
  // Return in the search box runs the search for the preset keyword before the picture is taken.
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
  // F1 may open no viewer; in that case no help-f1-file-list picture is saved.
  if (THelpViewer* shown = CurrentHelpViewer()) {
    save(shown, directory, QStringLiteral("help-f1-file-list"));
    shown->hide();
  }
}

}  // namespace

void StartScreenshotTour(TBrivvStartup& run, const QString& directory) {
  QDir().mkpath(directory);
  if (run.Splash) save(run.Splash, directory, QStringLiteral("splash"));
  TMainForm* form = run.MainForm.get();
  // Questions are answered with their first button; nobody is there to click.
  form->MessageOverride = [](TMessageKind, const QString&, TPaneButtons) { return mrOk; };
  TBrivvIni& settings = form->Settings();
  settings.MinimizeWhenBrivving = false;
  settings.BarkWhenDone = false;

  // Go runs 800 ms after the tour starts, from the event loop rather than from inside this call.
  QTimer::singleShot(800, form, [form, directory] {
    form->Controller().GoButtonClick();
    auto* poll = new QTimer(form);
    // Shared, so every copy of the handler lambda reads the same clock, started when Go was
    // pressed.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, form, [form, poll, started, directory] {
      TBrivvController& c = form->Controller();
      // Checked every 100 ms. The shots go ahead once the controller is idle, or after 20 s even
      // if it is still busy.
      if (!c.Idle() && started->elapsed() < 20000) return;
      poll->stop();
      // deleteLater, not delete, because this code runs inside poll's own timeout signal.
      poll->deleteLater();
      // Two files selected, as a user would before Get Selected.
      TEntryList& files = c.Lists.FileView;
      // Only rows 0 and 2, as far as the list reaches: with 3 files both are selected, with 1 only
      // row 0, and with none nothing.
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
      // With the timer stopped, two manual ticks count 15 down to 13, so the picture shows the
      // Skip button's countdown text without any wait.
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

      shootHelp(form, directory);

      form->close();
      QApplication::quit();
    });
    poll->start(100);
  });
}

}  // namespace brivv
