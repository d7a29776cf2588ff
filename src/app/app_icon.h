#pragma once

#include <QImage>

namespace brivv {

// The desktop icons, drawn by our own code at any size: the running dog on a teal tile (the
// program), and the tile with a white question mark and the dog (its help).
enum class AppIcon { kProgram, kHelp };
QImage DrawAppIcon(AppIcon which, int size);

}  // namespace brivv
