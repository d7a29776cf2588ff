// make_help_images: writes the pictures of the list marks that the help's legend shows, drawn by
// the same code as the lists' own, so the legend always shows what the window shows. Run by the
// build into the help folder.
// Usage: make_help_images HELP_DIR  (makes HELP_DIR/mark-*.png)
#include <QImage>
#include <QString>
#include <cstdio>
#include <utility>

#include "lists/qt/list_icons.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_help_images HELP_DIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const std::pair<const char*, const QImage*> marks[] = {
      {"mark-present.png", &brivv::FileStateImage(0)},
      {"mark-unchecked.png", &brivv::FileStateImage(1)},
      {"mark-new.png", &brivv::FileStateImage(2)},
      {"mark-partial.png", &brivv::PartialFileImage()},
      {"mark-running.png", &brivv::RunningFileImage()},
      {"mark-link.png", &brivv::LinkImage()}};
  for (const auto& [name, image] : marks) {
    if (!image->save(out + '/' + QString::fromLatin1(name))) {
      std::fprintf(stderr, "make_help_images: cannot write %s into %s\n", name, argv[1]);
      return 1;
    }
  }
  return 0;
}
