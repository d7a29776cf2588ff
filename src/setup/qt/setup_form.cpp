/*
 * Builds the setup program's main window: a teal-to-black gradient, the name lines and the dog
 * animation in the corner. Showing the window starts the animation. The first activation queues
 * StartInstallation through a zero-delay timer, and StartInstallation maximises the window and
 * opens the window-modal wizard over it. When the wizard finishes, WizardDone emits Finished,
 * either at once or, after an abort, once the notice box has been closed. m_started ensures the
 * installation pages open only once.
 */
#include "setup/qt/setup_form.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/qt/dog_animation.h"
#include "setup/qt/setup_wizard.h"

namespace brivv::setup {
namespace {

const QColor kTeal(0, 128, 128);

// A white label on a transparent background, in Arial at the given pixel size, owned by parent.
QLabel* Line(QWidget* parent, const QString& text, int pixels, bool bold) {
  auto* label = new QLabel(text, parent);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  label->setFont(f);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  return label;
}

}  // namespace

TForm1::TForm1(const TPayload& payload, TSetupTargets targets, QWidget* parent)
    : QWidget(parent), m_payload(payload), m_targets(std::move(targets)) {
  setWindowTitle(tr("Brivv! Install"));
  // Only the size before maximising. StartInstallation later fills the screen.
  resize(696, 480);

  m_animate = new TDogAnimation(this);
  m_animate->setObjectName(QStringLiteral("Animate1"));
  m_animate->setFixedSize(81, 73);
  m_animate->setAutoFillBackground(true);
  QPalette pal = m_animate->palette();
  pal.setColor(QPalette::Window, kTeal);
  m_animate->setPalette(pal);
  // Placed by hand outside the layout. The 110-pixel left margin below leaves room for this
  // 81-pixel-wide animation at x 8.
  m_animate->move(8, 8);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(110, 14, 14, 14);
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(2);
  nameRow->addWidget(Line(this, QStringLiteral("Brivv!"), 40, true), 0, Qt::AlignTop);
  nameRow->addWidget(Line(this, QStringLiteral("TM"), 10, true), 0, Qt::AlignTop);
  nameRow->addStretch(1);
  column->addLayout(nameRow);
  column->addWidget(Line(this, QStringLiteral("The Brivv developers"), 14, true));
  column->addWidget(Line(this, tr("Brivv! harvests the files of web pages."), 12, false));
  column->addWidget(Line(this, QStringLiteral("https://brivv.net/"), 12, false));
  column->addStretch(1);
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, kTeal);
  g.setColorAt(1, Qt::black);
  p.fillRect(rect(), g);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_animate->SetRunning(true);
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_started) {
    // Not from inside the event: the pages run their own loop.
    QTimer::singleShot(0, this, &TForm1::StartInstallation);
  }
}

void TForm1::StartInstallation() {
  // Checked again because several activation changes can each queue a call before the first one
  // runs.
  if (m_started) return;
  m_started = true;
  // The screen's size first, so that without a window manager to maximise it the window
  // still covers the screen.
  if (screen()) setGeometry(screen()->availableGeometry());
  showMaximized();
  // The wizard is a child of the form and window-modal, so it blocks only this window.
  m_wizard = new TSetupWizard(m_payload, m_targets, this);
  m_wizard->setWindowModality(Qt::WindowModal);
  connect(m_wizard, &QDialog::finished, this, &TForm1::WizardDone);
  m_wizard->show();
}

void TForm1::WizardDone() {
  // The notice is opened without blocking. Finished is emitted only when the box is dismissed, and
  // WA_DeleteOnClose frees the box then.
  if (m_wizard->Result() == TSetupWizard::Outcome::kAborted) {
    auto* box = new QMessageBox(QMessageBox::Information, tr("Brivv! Install"), tr(kAbortedMessage),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, &TForm1::Finished);
    box->open();
    return;
  }
  emit Finished();
}

}  // namespace brivv::setup
