/*
 * Builds the frameless, always-on-top start-up window and keeps a record of every status text it
 * shows. The constructor lays out a teal panel with the name, a running dog animation and the
 * status line. SplashStatus updates the line during start-up. SplashReady shows the final text and
 * starts the single-shot Timer1, whose timeout closes the window, which then deletes itself.
 */
#include "app/splash_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "base/qt/dog_animation.h"

namespace brivv {

TSplashFm::TSplashFm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SplashFm"));
  // Closing deletes the widget, so anything holding it needs a guarded pointer, as TBrivvStartup
  // does with QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Brivv!"));
  setFixedSize(318, 114);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setAutoFillBackground(true);
  QPalette teal = panel->palette();
  teal.setColor(QPalette::Window, QColor(0, 128, 128));
  panel->setPalette(teal);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);

  auto* name = new QLabel(QStringLiteral("Brivv!"), panel);
  QFont big(QStringLiteral("Arial"));
  big.setPixelSize(40);
  big.setBold(true);
  name->setFont(big);
  QPalette white = name->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  name->setPalette(white);
  auto* tm = new QLabel(QStringLiteral("TM"), panel);
  QFont small = tm->font();
  small.setPixelSize(9);
  tm->setFont(small);
  tm->setPalette(white);
  tm->setAlignment(Qt::AlignTop);

  auto* dog = new TDogAnimation(panel);
  dog->setObjectName(QStringLiteral("DogRun"));
  dog->setFixedSize(81, 65);
  dog->SetRunning(true);

  m_status = new QLabel(tr("Loading Brivv..."), panel);
  m_status->setObjectName(QStringLiteral("StatusPanel"));
  m_status->setAutoFillBackground(true);
  QPalette statusPal = m_status->palette();
  statusPal.setColor(QPalette::Window, Qt::white);
  statusPal.setColor(QPalette::WindowText, Qt::black);
  m_status->setPalette(statusPal);
  m_status->setFrameShape(QFrame::Panel);
  m_status->setFrameShadow(QFrame::Sunken);
  m_status->setAlignment(Qt::AlignCenter);
  // The history starts with the initial text, so it holds every text the line has shown, not only
  // those passed to SplashStatus.
  m_history << m_status->text();

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(name);
  nameRow->addWidget(tm);
  nameRow->addStretch(1);
  nameRow->addWidget(dog);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(8, 4, 8, 8);
  layout->addLayout(nameRow);
  layout->addWidget(m_status);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(700);
  Timer1->setSingleShot(true);
  // 700 ms after SplashReady starts it, the window closes; the timer is single-shot, so this
  // happens once.
  connect(Timer1, &QTimer::timeout, this, &QWidget::close);
}

void TSplashFm::SplashStatus(const QString& text) {
  m_status->setText(text);
  m_history << text;
  // repaint draws at once, so the text appears even while start-up work keeps the event loop from
  // running; a hidden window is not painted.
  if (isVisible()) repaint();
}

void TSplashFm::SplashReady() {
  SplashStatus(tr("Done!  Let's Go Brivv!"));
  Timer1->start();
}

QString TSplashFm::StatusText() const { return m_status->text(); }

}  // namespace brivv
