// The catalogues in resources/translations: every text of brivv, brivv-setup and brivv-cli has a
// finished translation in each language, with the source's placeholders (%1..%9, %n) and its
// keyboard mnemonic, and no two mnemonics of one window or menu alike (see mnemonic_groups.tsv).
#include "catalogue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <cstdlib>
#include <map>

namespace brivv::test {
namespace {

const char* const kLanguages[] = {"zh_CN", "cs", "da", "fr", "de", "el", "he", "it",
                                  "ja",    "ko", "pl", "pt", "ru", "es", "vi"};

QString SourceDir() {
  const char* dir = std::getenv("BRIVV_SOURCE_DIR");
  return QString::fromLocal8Bit(dir ? dir : ".");
}

QString CataloguePath(const QString& language) {
  return SourceDir() + QStringLiteral("/resources/translations/brivv_") + language +
         QStringLiteral(".ts");
}

TCatalogue Load(const QString& language) {
  TCatalogue catalogue;
  QString error;
  EXPECT_TRUE(ReadCatalogue(CataloguePath(language), &catalogue, &error)) << error.toStdString();
  return catalogue;
}

std::string Show(const TCatalogueMessage& m) {
  return (m.Context + QStringLiteral(" \"") + m.Source + QStringLiteral("\"")).toStdString();
}

// "%1".."%9" and "%n" (also "%L1", "%Ln"), sorted: the parts a translation must keep.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression re(QStringLiteral("%L?([1-9]|n)"));
  QStringList found;
  for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured(1);
  found.sort();
  return found;
}

// The text without HTML entities ("&amp;") and literal ampersands ("&&").
QString WithoutLiteralAmpersands(const QString& text) {
  static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z]+);"));
  QString t = text;
  t.remove(entity);
  t.replace(QStringLiteral("&&"), QString());
  return t;
}

// The mnemonic markers: an "&" before a character other than a space.
int MnemonicCount(const QString& text) {
  const QString t = WithoutLiteralAmpersands(text);
  int count = 0;
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == QLatin1Char('&') && !t[i + 1].isSpace()) ++count;
  }
  return count;
}

// The mnemonic key, lower case; empty without one.
QString MnemonicKey(const QString& text) {
  const QString t = WithoutLiteralAmpersands(text);
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == QLatin1Char('&') && !t[i + 1].isSpace()) return t.mid(i + 1, 1).toLower();
  }
  return QString();
}

// context -> (source -> group), from mnemonic_groups.tsv.
std::map<QString, std::map<QString, QString>> MnemonicGroups() {
  std::map<QString, std::map<QString, QString>> groups;
  QFile file(SourceDir() + QStringLiteral("/tests/translations/mnemonic_groups.tsv"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << "mnemonic_groups.tsv";
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList parts = line.split(QLatin1Char('\t'));
    EXPECT_EQ(parts.size(), 3) << "mnemonic_groups.tsv: " << line.toStdString();
    if (parts.size() == 3) groups[parts[0]][parts[2]] = parts[1];
  }
  return groups;
}

// A window's or menu's texts: those of one context (a window's class) with the same
// disambiguation (the menu, "File menu"), unless mnemonic_groups.tsv places them.
QString GroupOf(const std::map<QString, std::map<QString, QString>>& groups,
                const TCatalogueMessage& m) {
  const auto context = groups.find(m.Context);
  if (context != groups.end()) {
    const auto source = context->second.find(m.Source);
    if (source != context->second.end()) return m.Context + QLatin1Char('/') + source->second;
  }
  return m.Context + QLatin1Char('/') + m.Comment;
}

// Pairs of texts of one group whose translations have the same mnemonic key where their English
// texts do not: a translation brings no clash that the English texts lack (the two states of one
// button, "&Skip" and "&Skip (%n secs)", share their key in every language).
std::vector<std::string> Clashes(const TCatalogue& catalogue) {
  const auto groups = MnemonicGroups();
  std::map<QString, std::vector<const TCatalogueMessage*>> members;
  for (const TCatalogueMessage& m : catalogue.Messages) {
    if (!MnemonicKey(m.Source).isEmpty()) members[GroupOf(groups, m)].push_back(&m);
  }
  std::vector<std::string> clashes;
  for (const auto& [group, messages] : members) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
      for (std::size_t j = i + 1; j < messages.size(); ++j) {
        const TCatalogueMessage& a = *messages[i];
        const TCatalogueMessage& b = *messages[j];
        const QString key = MnemonicKey(a.Translations.value(0));
        if (key.isEmpty() || key != MnemonicKey(b.Translations.value(0))) continue;
        if (MnemonicKey(a.Source) == MnemonicKey(b.Source)) continue;
        clashes.push_back((group + QStringLiteral(": &") + key + QStringLiteral(" in \"") +
                           a.Translations.value(0) + QStringLiteral("\" (") + a.Source +
                           QStringLiteral(") and \"") + b.Translations.value(0) +
                           QStringLiteral("\" (") + b.Source + QStringLiteral(")"))
                              .toStdString());
      }
    }
  }
  return clashes;
}

// Every catalogue holds the same texts: they are all made from the sources at once.
TEST(Catalogues, EveryLanguageHasTheSameTexts) {
  const TCatalogue first = Load(QString::fromLatin1(kLanguages[0]));
  ASSERT_FALSE(first.Messages.empty());
  QSet<QString> expected;
  for (const auto& m : first.Messages)
    expected << m.Context + u'\x1f' + m.Source + u'\x1f' + m.Comment;
  for (const char* language : kLanguages) {
    const TCatalogue c = Load(QString::fromLatin1(language));
    EXPECT_TRUE(c.Language == QLatin1String(language) ||
                c.Language.startsWith(QLatin1String(language) + QLatin1Char('_')))
        << language << ": the catalogue says language " << c.Language.toStdString();
    QSet<QString> got;
    for (const auto& m : c.Messages) got << m.Context + u'\x1f' + m.Source + u'\x1f' + m.Comment;
    EXPECT_EQ(got, expected) << language << ": run the update_translations target";
  }
}

class CatalogueTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CatalogueTest, EveryTextIsTranslated) {
  const TCatalogue c = Load(QString::fromLatin1(GetParam()));
  int missing = 0;
  for (const TCatalogueMessage& m : c.Messages) {
    bool empty = m.Translations.isEmpty();
    for (const QString& t : m.Translations) empty = empty || t.isEmpty();
    if (!m.Type.isEmpty() || empty) {
      if (++missing <= 10)
        ADD_FAILURE() << "not translated (" << m.Type.toStdString() << "): " << Show(m);
    }
  }
  EXPECT_EQ(missing, 0) << GetParam() << ": " << missing << " of " << c.Messages.size()
                        << " texts lack a finished translation";
}

TEST_P(CatalogueTest, TranslationsKeepPlaceholdersAndMnemonics) {
  const TCatalogue c = Load(QString::fromLatin1(GetParam()));
  for (const TCatalogueMessage& m : c.Messages) {
    if (!m.Type.isEmpty()) continue;  // counted as untranslated above
    for (const QString& t : m.Translations) {
      if (t.isEmpty()) continue;
      EXPECT_EQ(Placeholders(t).join(QLatin1Char(' ')).toStdString(),
                Placeholders(m.Source).join(QLatin1Char(' ')).toStdString())
          << GetParam() << ": " << Show(m) << " -> \"" << t.toStdString() << "\"";
      EXPECT_EQ(MnemonicCount(t), MnemonicCount(m.Source))
          << GetParam() << ": mnemonic of " << Show(m) << " -> \"" << t.toStdString() << "\"";
    }
  }
}

TEST_P(CatalogueTest, MnemonicsOfOneWindowOrMenuDiffer) {
  for (const std::string& clash : Clashes(Load(QString::fromLatin1(GetParam())))) {
    ADD_FAILURE() << GetParam() << ": " << clash;
  }
}

// Qt lays the widgets out right to left when the catalogue says so: Hebrew only.
TEST_P(CatalogueTest, LayoutDirection) {
  const TCatalogue c = Load(QString::fromLatin1(GetParam()));
  const QString expected = QString::fromLatin1(GetParam()) == QLatin1String("he")
                               ? QStringLiteral("RTL")
                               : QStringLiteral("LTR");
  EXPECT_EQ(TranslationOrSource(c, QStringLiteral("QGuiApplication"),
                                QStringLiteral("QT_LAYOUT_DIRECTION"))
                .toStdString(),
            expected.toStdString());
}

std::string LanguageName(const ::testing::TestParamInfo<const char*>& language) {
  return language.param;
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
}  // namespace brivv::test
