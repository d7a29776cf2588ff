/*
 * Draws the 16 x 16 list pictures with QPainter onto transparent premultiplied ARGB images. Each
 * public getter builds its picture once in a function-local static and returns a reference to it.
 * Most pictures share drawBone, which fills one merged bone outline rotated about the image
 * centre; the others add lines, a clipped second fill or an arrow around or over it.
 */
#include "lists/qt/list_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace brivv {
namespace {

constexpr int kSize = 16;

QImage blank() {
  QImage pm(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared to transparent before any drawing.
  pm.fill(Qt::transparent);
  return pm;
}

// A dog bone lying diagonally: a bar with two knobs at each end.
void drawBone(QPainter& p, const QColor& fill) {
  QPainterPath path;
  // With winding fill and simplified(), the bar and the four knobs become one outline, so no edge
  // is drawn where they overlap.
  path.setFillRule(Qt::WindingFill);
  QPainterPath bar;
  bar.addRoundedRect(QRectF(4.0, 6.5, 8.0, 3.0), 1.0, 1.0);
  path.addPath(bar);
  for (const QPointF c :
       {QPointF(3.5, 6.0), QPointF(3.5, 10.0), QPointF(12.5, 6.0), QPointF(12.5, 10.0)}) {
    path.addEllipse(c, 2.3, 2.3);
  }
  // save and restore keep the rotation from reaching what callers draw afterwards, such as the red
  // cross or the divider line.
  p.save();
  // Translating to (8, 8), rotating and translating back turns the bone about the image centre
  // instead of the corner.
  p.translate(8, 8);
  p.rotate(-30);
  p.translate(-8, -8);
  p.setPen(QPen(QColor(60, 60, 60), 1.0));
  p.setBrush(fill);
  p.drawPath(path.simplified());
  p.restore();
}

QImage presentBone() {
  QImage pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  drawBone(p, Qt::white);
  return pm;
}

QImage uncheckedBone() {
  QImage pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  drawBone(p, QColor(230, 230, 230));
  p.setPen(QPen(QColor(220, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2, 2), QPointF(14, 14));
  p.drawLine(QPointF(14, 2), QPointF(2, 14));
  return pm;
}

QImage newBone() {
  QImage pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 170, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
  // Rays around the bone.
  p.drawLine(QPointF(8, 0.5), QPointF(8, 2.5));
  p.drawLine(QPointF(8, 13.5), QPointF(8, 15.5));
  p.drawLine(QPointF(0.5, 8), QPointF(2, 8));
  p.drawLine(QPointF(14, 8), QPointF(15.5, 8));
  p.drawLine(QPointF(2, 2), QPointF(3.5, 3.5));
  p.drawLine(QPointF(14, 14), QPointF(12.5, 12.5));
  // The bone is drawn after the rays, so it lies over any part of them it covers.
  drawBone(p, QColor(255, 235, 0));
  return pm;
}

QImage partialBone() {
  QImage pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  drawBone(p, Qt::white);
  // The left half filled, as far as the download came.
  p.setClipRect(QRectF(0, 0, 8, 16));
  drawBone(p, QColor(255, 235, 0));
  // Clipping is switched off so the divider line spans the full height.
  p.setClipping(false);
  p.setPen(QPen(QColor(255, 170, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 1), QPointF(8, 15));
  return pm;
}

// A bone with a green arrow pointing down across it: coming in now.
QImage runningBone() {
  QImage pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The arrow is drawn after the bone, so it covers it.
  drawBone(p, QColor(255, 235, 0));
  QPainterPath arrow;
  arrow.moveTo(6.0, 1.0);
  arrow.lineTo(10.0, 1.0);
  arrow.lineTo(10.0, 8.0);
  arrow.lineTo(13.5, 8.0);
  arrow.lineTo(8.0, 15.0);
  arrow.lineTo(2.5, 8.0);
  arrow.lineTo(6.0, 8.0);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0, 80, 0), 1.0));
  p.setBrush(QColor(40, 170, 40));
  p.drawPath(arrow);
  return pm;
}

QImage hydrant() {
  QImage pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor red(210, 20, 20);
  p.setPen(QPen(QColor(110, 0, 0), 1.0));
  p.setBrush(red);
  p.drawRoundedRect(QRectF(5.5, 4.5, 5.0, 9.0), 1.0, 1.0);  // body
  // Chord angles are in sixteenths of a degree: 0 to 180 * 16 is the upper half circle.
  p.drawChord(QRectF(5.0, 1.5, 6.0, 6.0), 0, 180 * 16);     // dome
  p.drawRect(QRectF(3.0, 7.0, 2.5, 2.5));                   // left outlet
  p.drawRect(QRectF(10.5, 7.0, 2.5, 2.5));                  // right outlet
  p.drawRect(QRectF(4.0, 13.5, 8.0, 2.0));                  // base
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 120, 120));
  p.drawRect(QRectF(6.5, 5.5, 1.0, 7.0));  // highlight
  return pm;
}

}  // namespace

const QImage& FileStateImage(int state) {
  // The three images are built on first call only; the language makes that initialisation happen
  // once even across threads.
  static const std::array<QImage, 3> pixmaps = {presentBone(), uncheckedBone(), newBone()};
  // States outside 0 to 2 fall back to 0: state 5 gives the white, present bone.
  return pixmaps[static_cast<std::size_t>(state >= 0 && state <= 2 ? state : 0)];
}

const QImage& PartialFileImage() {
  static const QImage pm = partialBone();
  return pm;
}

const QImage& RunningFileImage() {
  static const QImage pm = runningBone();
  return pm;
}

const QImage& LinkImage() {
  static const QImage pm = hydrant();
  return pm;
}

}  // namespace brivv
