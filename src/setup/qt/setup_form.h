#pragma once

#include <QWidget>

#include "setup/installer.h"
#include "setup/payload.h"

namespace brivv {
class TDogAnimation;
}

namespace brivv::setup {

class TSetupWizard;

// The setup program's only window, "Brivv! Install": a teal-to-black backdrop with the product
// name, the maker's lines and the running dog. At its first activation it maximises itself and
// starts the installation's pages; later activations start nothing.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1(const TPayload& payload, TSetupTargets targets, QWidget* parent = nullptr);

  // Maximises the window and opens the pages (once).
  void StartInstallation();
  TSetupWizard* Wizard() const { return m_wizard; }
  TDogAnimation* Animate1() const { return m_animate; }

 signals:
  // The pages ended: installed, failed, or aborted by the user.
  void Finished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void WizardDone();

  const TPayload& m_payload;
  TSetupTargets m_targets;
  TDogAnimation* m_animate;
  TSetupWizard* m_wizard = nullptr;
  bool m_started = false;
};

}  // namespace brivv::setup
