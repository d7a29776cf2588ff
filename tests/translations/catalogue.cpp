/*
 * Reads a Qt Linguist catalogue into a TCatalogue for the tests. ReadCatalogue streams the XML
 * once, keeping the current context's name and the message being built, and appends each message
 * when its end tag arrives. ReadText gathers an element's text, including control characters
 * written as byte elements. TranslationOrSource then finds a context and source pair and gives its
 * first translation only when the type is empty and the translation is not, and the source
 * otherwise.
 */
#include "catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace brivv::test {
namespace {

// An element's text; lupdate writes control characters as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
  // Called just after a start element has been read, so depth starts at 1 for that element. Nested
  // elements raise it and end tags lower it, and the loop stops once that element's own end tag is
  // read.
  QString text;
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement()) {
      ++depth;
      if (xml.name() == QLatin1String("byte")) {
        const QString value = xml.attributes().value(QLatin1String("value")).toString();
        bool ok = false;
        // A value starting with x is read as hexadecimal after the x, any other as decimal: "x10"
        // gives 16, while "10" gives 10.
        const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16)
                                                             : value.toUInt(&ok, 10);
        // A value that does not parse adds nothing.
        if (ok) text += QChar(code);
      }
    } else if (xml.isEndElement()) {
      --depth;
    }
  }
  return text;
}

}  // namespace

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
        context = ReadText(xml);
      } else if (name == QLatin1String("message")) {
        inMessage = true;
        message = TCatalogueMessage();
        message.Context = context;
        message.Numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      } else if (name == QLatin1String("source") && inMessage) {
        message.Source = ReadText(xml);
      } else if (name == QLatin1String("comment") && inMessage) {
        message.Comment = ReadText(xml);
      } else if (name == QLatin1String("translation") && inMessage) {
        message.Type = xml.attributes().value(QLatin1String("type")).toString();
        // For numerus messages the translation's own text is skipped. The reader then walks into
        // its numerusform children, and the next branch collects those.
        if (!message.Numerus) message.Translations << ReadText(xml);
      } else if (name == QLatin1String("numerusform") && inMessage) {
        message.Translations << ReadText(xml);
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
  // Linear search in which the first match wins, so a duplicate pair later in the file is never
  // returned.
  for (const TCatalogueMessage& m : catalogue.Messages) {
    if (m.Context == context && m.Source == source) {
      // A non-empty type, no translation, or an empty first translation all fall back to the
      // source text.
      if (m.Type.isEmpty() && !m.Translations.isEmpty() && !m.Translations.first().isEmpty()) {
        return m.Translations.first();
      }
      return source;
    }
  }
  return source;
}

}  // namespace brivv::test
