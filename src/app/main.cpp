// brivv: the window program.
#include <QApplication>
#include <clocale>

#include "app/screenshot_tour.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brivv"));
  QApplication::setDesktopFileName(QStringLiteral("brivv"));
  // The core collates by the user's locale but reads numbers the C way.
  std::setlocale(LC_NUMERIC, "C");
  QStringList args = QApplication::arguments();
  args.removeFirst();
  // Only the first argument counts: the address shown at start.
  if (args.size() > 1) args = args.mid(0, 1);
  auto run = brivv::StartBrivv(args, brivv::TSettingsPaths::Defaults());
  if (const QString shots = qEnvironmentVariable("BRIVV_SCREENSHOT_DIR"); !shots.isEmpty()) {
    brivv::StartScreenshotTour(*run, shots);
  }
  return app.exec();
}
