#include "catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace brivv::test {

bool ReadCatalogue(const QString& path, TCatalogue* catalogue, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + QStringLiteral(": cannot be read");
    return false;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TCatalogueMessage message;
  bool inMessage = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("TS")) {
        catalogue->Language = xml.attributes().value(QLatin1String("language")).toString();
      } else if (name == QLatin1String("context")) {
        context.clear();
      } else if (name == QLatin1String("name") && !inMessage) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        inMessage = true;
        message = TCatalogueMessage();
        message.Context = context;
        message.Numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      } else if (name == QLatin1String("source") && inMessage) {
        message.Source = xml.readElementText();
      } else if (name == QLatin1String("comment") && inMessage) {
        message.Comment = xml.readElementText();
      } else if (name == QLatin1String("translation") && inMessage) {
        message.Type = xml.attributes().value(QLatin1String("type")).toString();
        if (!message.Numerus) message.Translations << xml.readElementText();
      } else if (name == QLatin1String("numerusform") && inMessage) {
        message.Translations << xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      inMessage = false;
      catalogue->Messages.push_back(message);
    }
  }
  if (xml.hasError()) {
    *error = path + QStringLiteral(": ") + xml.errorString();
    return false;
  }
  return true;
}

QString TranslationOrSource(const TCatalogue& catalogue, const QString& context,
                            const QString& source) {
  for (const TCatalogueMessage& m : catalogue.Messages) {
    if (m.Context == context && m.Source == source) {
      if (m.Type.isEmpty() && !m.Translations.isEmpty() && !m.Translations.first().isEmpty()) {
        return m.Translations.first();
      }
      return source;
    }
  }
  return source;
}

}  // namespace brivv::test
