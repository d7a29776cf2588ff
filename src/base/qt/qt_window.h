// Shared Qt room: placing top-level windows.
#pragma once

class QSize;
class QWidget;

namespace brivv {

// Places a top-level window in the middle of its screen (the primary screen when it has none
// yet), its layout settled first so the size is the one it will show with.
void CentreOnScreen(QWidget* window);

// Gives a window of fixed size its design size, or more where its layout needs more room: a
// translated text may be longer than the English one the design was drawn for.
void FitDesignSize(QWidget* window, const QSize& design);

}  // namespace brivv
