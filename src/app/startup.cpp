#include "app/startup.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/about_box.h"
#include "app/main_form.h"
#include "app/splash_form.h"

namespace brivv {
namespace {

void centreOnScreen(QWidget* w) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = w->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  w->move(frame.topLeft());
}

}  // namespace

TBrivvStartup::~TBrivvStartup() {
  if (Splash) delete Splash.data();
  // The About box is a child of the main window: it goes first, then the window, which saves
  // the settings as it goes.
  AboutBox.reset();
  MainForm.reset();
}

std::unique_ptr<TBrivvStartup> StartBrivv(const QStringList& args, const TSettingsPaths& paths) {
  auto run = std::make_unique<TBrivvStartup>();
  if (args.isEmpty()) {
    auto* splash = new TSplashFm;
    centreOnScreen(splash);
    splash->show();
    splash->repaint();
    run->Splash = splash;
  }
  run->MainForm = std::make_unique<TMainForm>(args, paths, run->Splash);
  if (run->Splash) run->Splash->SplashStatus(TSplashFm::tr("Creating About Form..."));
  run->AboutBox = std::make_unique<TAboutBox>(run->MainForm.get());
  run->MainForm->SetAboutBox(run->AboutBox.get());
  centreOnScreen(run->MainForm.get());
  run->MainForm->show();
  return run;
}

}  // namespace brivv
