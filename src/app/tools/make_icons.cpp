// make_icons: writes the desktop icons in the hicolor theme's sizes, run by the build.
// Usage: make_icons OUTPUT_DIR  (makes OUTPUT_DIR/hicolor/NxN/apps/{brivv,brivv-help}.png)
#include <QDir>
#include <QImage>
#include <cstdio>

#include "app/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUTPUT_DIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
    if (!QDir().mkpath(dir)) {
      std::fprintf(stderr, "make_icons: cannot create %s\n", qPrintable(dir));
      return 1;
    }
    if (!brivv::DrawAppIcon(brivv::AppIcon::kProgram, size).save(dir + "/brivv.png") ||
        !brivv::DrawAppIcon(brivv::AppIcon::kHelp, size).save(dir + "/brivv-help.png")) {
      std::fprintf(stderr, "make_icons: cannot write the icons into %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
