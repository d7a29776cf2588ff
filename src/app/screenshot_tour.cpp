#include "app/screenshot_tour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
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
#include "lists/qt/qt_text.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/select_dir_dlg.h"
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

  QTimer::singleShot(800, form, [form, directory] {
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

      form->close();
      QApplication::quit();
    });
    poll->start(100);
  });
}

}  // namespace brivv
