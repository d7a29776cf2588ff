#pragma once

#include <QDialog>

namespace brivv {

class TDogAnimation;

// "About": product name, version, credits and four link labels that open their own captions.
// Created once at start; its dog runs from creation on.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner = nullptr);
  // The four link labels' captions, in order.
  static QStringList LinkCaptions();
  // Each showing is centred on the screen.
  void setVisible(bool visible) override;
};

}  // namespace brivv
