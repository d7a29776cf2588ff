// Shared Qt room: text and path conversions (see qt_text.h).
#include "base/qt/qt_text.h"

#include <QFile>
#include <QStringDecoder>

namespace brivv {

QString ToQString(std::string_view text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  QString decoded = utf8.decode(bytes);
  // Any invalid byte sequence sets the error flag; the whole text is then read as Latin-1, where
  // each byte becomes one character, so the fallback cannot fail.
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(bytes);
}

std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace brivv
