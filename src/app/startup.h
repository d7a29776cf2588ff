#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>

#include "settings/brivv_ini.h"

namespace brivv {

class TAboutBox;
class TMainForm;
class TSplashFm;

// What the start creates and the run keeps: the splash (only without an argument, gone after
// its timer), the main window and the About box.
struct TBrivvStartup {
  QPointer<TSplashFm> Splash;
  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TAboutBox> AboutBox;
  ~TBrivvStartup();
};

// The start sequence up to the message loop: application title, splash without an argument,
// the main window (with its settings), the About box, then the main window is shown.
// args: the command line after the program name.
std::unique_ptr<TBrivvStartup> StartBrivv(const QStringList& args, const TSettingsPaths& paths);

}  // namespace brivv
