// Shared Qt room: placing top-level windows.
#pragma once

class QWidget;

namespace brivv {

// Places a top-level window in the middle of its screen (the primary screen when it has none
// yet), its layout settled first so the size is the one it will show with.
void CentreOnScreen(QWidget* window);

}  // namespace brivv
