// Shared Qt room: the running dog, shown by the window program and by the setup program.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

class QTimer;

namespace brivv {

// The running dog: frames of a dog silhouette with moving legs, drawn by our own code. While
// it runs the frames follow each other; stopped, it shows the stop frame. A hidden dog does not
// tick, so a window that is not shown costs no CPU.
class TDogAnimation : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFrameCount = 12;
  static constexpr int kStopFrame = 10;

  explicit TDogAnimation(QWidget* parent = nullptr);
  void SetRunning(bool running);
  bool Running() const;
  int Frame() const { return m_frame; }
  QSize sizeHint() const override { return {73, 65}; }

  // One frame at the given size, transparent around the dog.
  static QImage DrawFrame(int frame, QSize size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<QImage> m_frames;
  QTimer* m_timer;
  int m_frame = kStopFrame;
  bool m_running = false;
};

}  // namespace brivv
