/*
 * Synthesizes the bark as 16-bit mono PCM in memory, wraps it in a WAV header, and plays it or a
 * chosen file through one reused QSoundEffect. The effect plays from a file address, so the bark
 * is written once to a temporary file that lives as long as the player. Every later PlayBark
 * reuses that file.
 */
#include "app/sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <random>

namespace brivv {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void appendLE32(QByteArray& out, std::uint32_t v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

void appendLE16(QByteArray& out, std::uint16_t v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

// One woof: a falling pitch with a few harmonics and some breath, sharp attack, quick decay.
void woof(std::vector<double>& samples, std::size_t start, double seconds, double f0, double f1,
          std::mt19937& noise) {
  std::uniform_real_distribution<double> n(-1.0, 1.0);
  // The woof's length in samples, for example 0.18 s × 22050 = 3969. Writing stops early if the
  // buffer ends first.
  const std::size_t count = static_cast<std::size_t>(seconds * kRate);
  double phase = 0;
  for (std::size_t i = 0; i < count && start + i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / count;
    const double f = f0 + (f1 - f0) * t;
    phase += 2.0 * kPi * f / kRate;
    // The envelope rises linearly over the first 4% of the woof (t·25 reaches 1 at t = 0.04, about
    // 159 samples in the first woof). It then decays to e^-4, about 0.018, at the woof's end.
    const double envelope = std::min(1.0, t * 25.0) * std::exp(-4.0 * t);
    const double voice = 0.55 * std::sin(phase) + 0.3 * std::sin(2 * phase + 0.5) +
                         0.2 * std::sin(3 * phase + 1.0) + 0.1 * std::sin(5 * phase);
    const double rough = std::tanh(2.5 * voice);
    // Added, not assigned, so woofs that overlapped would mix.
    samples[start + i] += envelope * (0.8 * rough + 0.2 * n(noise));
  }
}

}  // namespace

QByteArray DogBarkWav() {
  // 0.55 s gives 12127 samples. The second woof starts at sample 5733 and runs 4851 samples to
  // 10584, which leaves silence after it.
  std::vector<double> samples(static_cast<std::size_t>(0.55 * kRate), 0.0);
  std::mt19937 noise(7);  // fixed seed: the same bark every time
  woof(samples, 0, 0.18, 620, 330, noise);
  woof(samples, static_cast<std::size_t>(0.26 * kRate), 0.22, 560, 280, noise);

  QByteArray pcm;
  pcm.reserve(static_cast<qsizetype>(samples.size() * 2));
  for (double s : samples) {
    const double clipped = std::max(-1.0, std::min(1.0, s * 0.8));
    // Each sample is scaled by 0.8, clipped to ±1, then scaled to ±32000. The cast through int16
    // stores negative samples in two's complement.
    appendLE16(pcm, static_cast<std::uint16_t>(static_cast<std::int16_t>(clipped * 32000)));
  }
  QByteArray wav("RIFF");
  // The RIFF size counts everything after this field: 36 header bytes plus 24254 data bytes (12127
  // samples × 2), which is 24290.
  appendLE32(wav, static_cast<std::uint32_t>(36 + pcm.size()));
  wav.append("WAVEfmt ");
  appendLE32(wav, 16);
  appendLE16(wav, 1);  // PCM
  appendLE16(wav, 1);  // mono
  appendLE32(wav, kRate);
  appendLE32(wav, kRate * 2);
  appendLE16(wav, 2);
  appendLE16(wav, 16);
  wav.append("data");
  appendLE32(wav, static_cast<std::uint32_t>(pcm.size()));
  wav.append(pcm);
  return wav;
}

TSoundPlayer::TSoundPlayer(QObject* parent) : QObject(parent) {}

TSoundPlayer::~TSoundPlayer() = default;

void TSoundPlayer::PlayBark() {
  if (!m_barkFile) {
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/brivv-bark-XXXXXX.wav"));
    // If the temporary file can't be opened, nothing plays, m_barkFile stays empty, and the next
    // call tries again.
    if (!file->open()) return;
    file->write(DogBarkWav());
    file->flush();
    m_barkFile = std::move(file);
  }
  play(m_barkFile->fileName());
}

void TSoundPlayer::PlayWaveFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  play(path);
}

void TSoundPlayer::play(const QString& path) {
  // With no default output, this returns before the effect is ever created.
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  if (!m_effect) m_effect = new QSoundEffect(this);
  // Stopping first cuts off a sound already playing before the new source starts.
  m_effect->stop();
  m_effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  m_effect->play();
}

}  // namespace brivv
