// The programs speak the user's language: with LANGUAGE=de brivv-cli and brivv-setup show the
// German catalogue's texts (the English ones while a text is untranslated), with LANG=C English;
// the window's loader with LANGUAGE=he lays the window out right to left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>

#include "base/qt/translations.h"
#include "base/translate.h"
#include "catalogue.h"

namespace brivv::test {
namespace {

QString BinaryDir() { return QString::fromLocal8Bit(qgetenv("BRIVV_BINARY_DIR")); }

TCatalogue Catalogue(const char* language) {
  TCatalogue catalogue;
  QString error;
  EXPECT_TRUE(ReadCatalogue(QString::fromLocal8Bit(qgetenv("BRIVV_SOURCE_DIR")) +
                                QStringLiteral("/resources/translations/brivv_%1.ts")
                                    .arg(QLatin1String(language)),
                            &catalogue, &error))
      << error.toStdString();
  return catalogue;
}

TCatalogue German() { return Catalogue("de"); }

struct TRun {
  int Status;
  QString Err;
};

// Runs a program with the language settings given (the rest of the environment as it is).
TRun RunProgram(const QString& program, const QStringList& args, const QStringList& language) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    env.remove(QLatin1String(name));
  for (const QString& setting : language) {
    env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
  }
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

struct TCase {
  const char* name;
  QStringList language;
  bool german;
};

const TCase kCases[] = {
    {"LanguageDe", {QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=C.UTF-8")}, true},
    {"LangDeDe", {QStringLiteral("LANG=de_DE.UTF-8")}, true},
    {"LangC", {QStringLiteral("LANG=C")}, false},
    {"LangEnUs", {QStringLiteral("LANG=en_US.UTF-8")}, false},
    {"EnglishFirst", {QStringLiteral("LANGUAGE=en:de"), QStringLiteral("LANG=C.UTF-8")}, false},
};

class LanguageTest : public ::testing::TestWithParam<TCase> {};

TEST_P(LanguageTest, TerminalProgram) {
  const TCase& c = GetParam();
  const TRun run = RunProgram(BinaryDir() + QStringLiteral("/src/cli/brivv-cli"),
                              {QStringLiteral("--no-such-option")}, c.language);
  EXPECT_EQ(run.Status, 2);
  const QString source = QStringLiteral("unknown option %1");
  const QString text =
      c.german ? TranslationOrSource(German(), QStringLiteral("brivv-cli"), source) : source;
  EXPECT_TRUE(run.Err.startsWith(
      QStringLiteral("brivv-cli: ") +
      QString(text).replace(QStringLiteral("%1"), QStringLiteral("--no-such-option")) +
      QLatin1Char('\n')))
      << run.Err.toStdString();
}

// The reasons of a refused report come from the engine and brivv-cli both, and are in the
// catalogue (a text that lupdate cannot see would stay English).
TEST_P(LanguageTest, RefusedReport) {
  const TCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("report.json"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[]");
  f.close();
  const TRun run = RunProgram(BinaryDir() + QStringLiteral("/src/cli/brivv-cli"),
                              {QStringLiteral("retry"), file}, c.language);
  EXPECT_EQ(run.Status, 11);
  QString refused = QStringLiteral("not a report brivv-cli can retry");
  QString why = QStringLiteral("not a report: the document is not an object");
  if (c.german) {
    const TCatalogue german = German();
    refused = TranslationOrSource(german, QStringLiteral("brivv-cli"), refused);
    why = TranslationOrSource(german, QStringLiteral("RunReport"), why);
    EXPECT_NE(refused.toStdString(), "not a report brivv-cli can retry");
    EXPECT_NE(why.toStdString(), "not a report: the document is not an object");
  }
  EXPECT_EQ(run.Err.toStdString(),
            (QStringLiteral("brivv-cli: ") + file + QStringLiteral(": ") + refused +
             QStringLiteral(": ") + why + QLatin1Char('\n'))
                .toStdString());
}

TEST_P(LanguageTest, SetupProgram) {
  const TCase& c = GetParam();
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const TRun run = RunProgram(
      BinaryDir() + QStringLiteral("/src/setup/brivv-setup-bin"),
      {QStringLiteral("--uninstall"), empty.path(), QStringLiteral("--quiet")}, c.language);
  EXPECT_EQ(run.Status, 1);
  const QString source = QStringLiteral("no installation of Brivv! was found in %1");
  const QString text =
      c.german ? TranslationOrSource(German(), QStringLiteral("brivv::setup::Installer"), source)
               : source;
  EXPECT_EQ(run.Err.toStdString(),
            (QStringLiteral("brivv-setup: ") +
             QString(text).replace(QStringLiteral("%1"), empty.path()) + QLatin1Char('\n'))
                .toStdString());
}

std::string CaseName(const ::testing::TestParamInfo<TCase>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kCases), CaseName);

// This process runs with LANGUAGE=he (see main): the window program's loader finds the Hebrew
// catalogue in the build tree, and Qt mirrors the layout.
TEST(WindowLoader, HebrewIsRightToLeft) {
  EXPECT_EQ(LoadTranslations().toStdString(), "he");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  // The core's texts go through the same catalogue; untranslated ones stay English.
  const std::string done = Translate("TBrivvController", "Done.");
  EXPECT_FALSE(done.empty());
  EXPECT_EQ(Translate("TBrivvController", "Waiting %n s (server busy)...", nullptr, 1).find("%n"),
            std::string::npos);
}

// A path, address or name filled into a right-to-left sentence keeps its own order: each of its
// characters is laid out right of the one before. Without isolation the bidirectional
// algorithm moves a leading "/" to the far end of the path.
TEST(WindowLoader, HebrewKeepsTheOrderOfAFilledInPath) {
  const QString path = QStringLiteral("/tmp/Brivv 2/big.zip");
  QStringList reordered;
  int checked = 0;
  for (const TCatalogueMessage& m : Catalogue("he").Messages) {
    // brivv-cli's texts and its report's reasons go to a terminal; "Bytes:" is read back by its
    // figures.
    if (m.Context == QLatin1String("brivv-cli") || m.Context == QLatin1String("CliOptions") ||
        m.Context == QLatin1String("Json") || m.Context == QLatin1String("RunReport") ||
        m.Source.startsWith(QLatin1String("Bytes:"))) {
      continue;
    }
    for (QString text : m.Translations) {
      if (!text.contains(QRegularExpression(QStringLiteral("%[1-9]")))) continue;
      text.replace(QStringLiteral("%n"), QStringLiteral("3"));
      const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("%[1-9]")));
      text.replace(QRegularExpression(QStringLiteral("%[1-9]")), path);
      // The message boxes show \r as a line break: the sentence with the path is one line.
      const qsizetype from = text.lastIndexOf(QLatin1Char('\r'), at) + 1;
      qsizetype to = text.indexOf(QLatin1Char('\r'), at);
      if (to < 0) to = text.size();
      const QString line = text.mid(from, to - from);
      const qsizetype start = at - from;
      QTextLayout layout(line, QApplication::font());
      QTextOption option;
      option.setTextDirection(Qt::RightToLeft);
      option.setWrapMode(QTextOption::NoWrap);
      layout.setTextOption(option);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      // Each character's glyph lies right of the one before it.
      bool inOrder = true;
      qreal last = -1;
      for (qsizetype i = start; i < start + path.size() && inOrder; ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(i), 1);
        const qreal x = runs.isEmpty() || runs[0].positions().isEmpty()
                            ? -1
                            : runs[0].positions()[0].x();
        inOrder = x > last;
        last = x;
      }
      ++checked;
      if (!inOrder) reordered << m.Context + QStringLiteral(": ") + line;
    }
  }
  EXPECT_GT(checked, 40);
  EXPECT_TRUE(reordered.isEmpty()) << reordered.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace brivv::test

int main(int argc, char** argv) {
  // Before the application: Qt reads the system locale once.
  qputenv("LANGUAGE", "he");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
