// Shared Qt room: placing top-level windows (see qt_window.h).
#include "base/qt/qt_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace brivv {

void FitDesignSize(QWidget* window, const QSize& design) {
  window->ensurePolished();
  if (QLayout* layout = window->layout()) layout->activate();
  // Polishing and activating the layout first make minimumSizeHint current; design 400x300 with a
  // hint of 450x280 gives 450x300.
  window->setFixedSize(design.expandedTo(window->minimumSizeHint()));
}

void CentreOnScreen(QWidget* window) {
  window->ensurePolished();
  if (QLayout* layout = window->layout()) layout->activate();
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // frameGeometry includes the window frame, so the whole window is centred within the screen's
  // available area, not just its client area.
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace brivv
