#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace brivv::test {

// One message of a Qt Linguist catalogue (.ts).
struct TCatalogueMessage {
  QString Context;
  QString Source;
  QString Comment;  // the disambiguation
  bool Numerus = false;
  QString Type;              // the translation's type attribute: "", "unfinished", "vanished"...
  QStringList Translations;  // one, or one per plural form
};

struct TCatalogue {
  QString Language;
  std::vector<TCatalogueMessage> Messages;
};

// Reads a .ts file; false with *error set when it cannot be read or is not one.
bool ReadCatalogue(const QString& path, TCatalogue* catalogue, QString* error);

// The translation of a message in the catalogue, or the source when it has none yet.
QString TranslationOrSource(const TCatalogue& catalogue, const QString& context,
                            const QString& source);

}  // namespace brivv::test
