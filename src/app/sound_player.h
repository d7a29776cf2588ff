#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;
class QTemporaryFile;

namespace brivv {

// The bark: a short synthesized sound (two woofs), made by code as a 16-bit mono WAV file.
QByteArray DogBarkWav();

// Plays the bark or a chosen WAV file to its end, on the default audio output. Without an
// audio output, or when a file cannot be played, nothing is heard and nothing is reported.
class TSoundPlayer : public QObject {
  Q_OBJECT

 public:
  explicit TSoundPlayer(QObject* parent = nullptr);
  ~TSoundPlayer() override;
  void PlayBark();
  void PlayWaveFile(const QString& path);

 private:
  void play(const QString& path);
  std::unique_ptr<QTemporaryFile> m_barkFile;
  QSoundEffect* m_effect = nullptr;
};

}  // namespace brivv
