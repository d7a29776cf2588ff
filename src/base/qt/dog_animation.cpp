// Shared Qt room: the running dog's frames, drawn by our own code (see dog_animation.h).
#include "base/qt/dog_animation.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

namespace brivv {
namespace {

constexpr int kFrameMs = 70;
constexpr double kPi = 3.14159265358979323846;

// One leg from its hip: the upper part swings by angle (degrees from vertical), the lower part
// bends back a little more on the forward swing.
void drawLeg(QPainter& p, QPointF hip, double angle, double length, double bend) {
  const double a = angle * kPi / 180.0;
  const QPointF knee = hip + QPointF(std::sin(a) * length * 0.55, std::cos(a) * length * 0.55);
  const double b = (angle - bend) * kPi / 180.0;
  const QPointF paw = knee + QPointF(std::sin(b) * length * 0.5, std::cos(b) * length * 0.5);
  p.drawLine(hip, knee);
  p.drawLine(knee, paw);
}

}  // namespace

QImage TDogAnimation::DrawFrame(int frame, QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Draw in a 100 x 80 box, scaled to the frame.
  p.scale(size.width() / 100.0, size.height() / 80.0);
  const double phase = 2.0 * kPi * frame / kFrameCount;
  const double bob = 2.0 * std::sin(2.0 * phase);
  p.translate(0, bob);

  const QColor coat(120, 72, 30);
  const QColor dark(70, 40, 15);
  // Ground shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(QRectF(20, 70 - bob, 60, 6));

  // Legs behind the body first (darker), then the near legs.
  const double swing = 35.0 * std::sin(phase);
  QPen far(dark, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen nearPen(coat.darker(110), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(far);
  drawLeg(p, QPointF(36, 42), -swing, 28, -25);
  drawLeg(p, QPointF(70, 42), swing, 28, 25);

  // Tail.
  p.setPen(QPen(coat, 4.0, Qt::SolidLine, Qt::RoundCap));
  QPainterPath tail(QPointF(30, 36));
  tail.cubicTo(QPointF(22, 30), QPointF(18, 24 + 4 * std::sin(phase)),
               QPointF(12, 20 + 6 * std::sin(phase)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tail);

  // Body and neck.
  p.setPen(Qt::NoPen);
  p.setBrush(coat);
  p.drawEllipse(QRectF(26, 28, 52, 22));
  QPainterPath neck;
  neck.moveTo(66, 34);
  neck.lineTo(76, 16);
  neck.lineTo(86, 20);
  neck.lineTo(78, 40);
  neck.closeSubpath();
  p.drawPath(neck);
  // Head, snout, ear and eye.
  p.drawEllipse(QRectF(72, 8, 18, 16));
  p.drawRoundedRect(QRectF(84, 14, 13, 8), 3, 3);
  p.setBrush(dark);
  p.drawEllipse(QRectF(94, 14, 4, 4));  // nose
  QPainterPath ear;
  ear.moveTo(76, 11);
  ear.lineTo(72, 24 + 2 * std::sin(phase));
  ear.lineTo(80, 14);
  ear.closeSubpath();
  p.drawPath(ear);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(83, 11, 4, 4));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(84.5, 12, 2, 2));

  // Near legs.
  p.setPen(nearPen);
  drawLeg(p, QPointF(38, 44), swing, 28, 25);
  drawLeg(p, QPointF(68, 44), -swing, 28, -25);
  return img;
}

TDogAnimation::TDogAnimation(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
  setObjectName(QStringLiteral("DogRun"));
  m_timer->setInterval(kFrameMs);
  connect(m_timer, &QTimer::timeout, this, [this] {
    m_frame = (m_frame + 1) % kFrameCount;
    update();
  });
  setMinimumSize(40, 32);
}

void TDogAnimation::SetRunning(bool running) {
  if (running == m_running) return;
  m_running = running;
  if (running) {
    if (isVisible()) m_timer->start();
  } else {
    m_timer->stop();
    m_frame = kStopFrame;
    update();
  }
}

bool TDogAnimation::Running() const { return m_running; }

void TDogAnimation::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_running) m_timer->start();
}

void TDogAnimation::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_timer->stop();
}

void TDogAnimation::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_frames.clear();
}

void TDogAnimation::paintEvent(QPaintEvent*) {
  if (m_frames.empty()) {
    // Frames keep the clip's proportions, centred in the widget.
    QSize s(73, 65);
    s.scale(size(), Qt::KeepAspectRatio);
    for (int i = 0; i < kFrameCount; ++i) m_frames.push_back(DrawFrame(i, s));
  }
  const QImage& img = m_frames[static_cast<std::size_t>(m_frame)];
  QPainter p(this);
  p.drawImage(QPointF((width() - img.width()) / 2.0, (height() - img.height()) / 2.0), img);
}

}  // namespace brivv
