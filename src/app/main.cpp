// brivv: the window program.
#include <QApplication>
#include <clocale>

#include "app/exit_signals.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "base/qt/help/help_context.h"
#include "base/qt/help/help_viewer.h"
#include "base/qt/translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brivv"));
  QApplication::setDesktopFileName(QStringLiteral("brivv"));
  brivv::LoadTranslations();
  // The core collates by the user's locale but reads numbers the C way.
  std::setlocale(LC_NUMERIC, "C");
  QStringList args = QApplication::arguments();
  args.removeFirst();
  // "--help-viewer" (the desktop's "Brivv! Help" entry) opens the user guide alone.
  if (args.value(0) == QLatin1String("--help-viewer")) {
    brivv::THelpViewer* viewer = brivv::ShowHelpContents(nullptr);
    viewer->setAttribute(Qt::WA_QuitOnClose, true);
    return app.exec();
  }
  // Only the first argument counts: the address shown at start.
  if (args.size() > 1) args = args.mid(0, 1);
  // Set before the start, so a signal that comes meanwhile waits for the window.
  brivv::TExitSignals exitSignals;
  auto run = brivv::StartBrivv(args, brivv::TSettingsPaths::Defaults());
  QObject::connect(&exitSignals, &brivv::TExitSignals::Received, run->MainForm.get(),
                   &brivv::TMainForm::CloseOnSignal);
  return app.exec();
}
