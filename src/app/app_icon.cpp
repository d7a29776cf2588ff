#include "app/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "base/qt/dog_animation.h"

namespace brivv {

QImage DrawAppIcon(AppIcon which, int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Draw on a 100 x 100 grid; small sizes keep a thinner margin so the dog stays legible.
  const double s = size / 100.0;
  p.scale(s, s);
  const double margin = size <= 24 ? 2 : 6;
  const QRectF tile(margin, margin, 100 - 2 * margin, 100 - 2 * margin);
  QLinearGradient backdrop(0, tile.top(), 0, tile.bottom());
  backdrop.setColorAt(0, QColor(0, 150, 150));
  backdrop.setColorAt(1, QColor(0, 40, 40));
  p.setPen(size <= 24 ? Qt::NoPen : QPen(QColor(0, 60, 60), 2));
  p.setBrush(backdrop);
  p.drawRoundedRect(tile, 18, 18);

  const int dogSize = size <= 32 ? 4 * size : size;  // drawn larger, then smoothly reduced
  const QImage dog =
      TDogAnimation::DrawFrame(TDogAnimation::kStopFrame, QSize(dogSize, dogSize * 4 / 5));
  if (which == AppIcon::kProgram) {
    p.drawImage(QRectF(8, 18, 84, 67.2), dog);
    return img;
  }
  // The question mark, stroked as a path (no font needed).
  QPainterPath mark;
  mark.moveTo(34, 36);
  mark.cubicTo(34, 18, 66, 18, 66, 34);
  mark.cubicTo(66, 46, 50, 46, 50, 60);
  p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(50, 76), 6.5, 6.5);
  p.drawImage(QRectF(52, 56, 40, 32), dog);
  return img;
}

}  // namespace brivv
