#pragma once

#include <QImage>

namespace brivv {

// The 16 x 16 pictures of the two lists, drawn by our own code once and shared (images, so
// they need no running application and outlive it safely).
// File pictures by state: 0 a white bone (present), 1 the bone crossed out in red (unchecked
// type), 2 a yellow bone with rays (new). Links: a red fire hydrant.
const QImage& FileStateImage(int state);
// A new file whose partial download is kept: half a yellow bone, the other half outlined.
const QImage& PartialFileImage();
// A file being downloaded now: a yellow bone with a green arrow pointing down across it.
const QImage& RunningFileImage();
const QImage& LinkImage();

}  // namespace brivv
