// The programs speak the user's language: with LANGUAGE=de brivv-cli and brivv-setup show the
// German catalogue's texts (the English ones while a text is untranslated), with LANG=C English;
// the window's loader with LANGUAGE=he lays the window out right to left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "base/qt/translations.h"
#include "base/translate.h"
#include "catalogue.h"

namespace brivv::test {
namespace {

QString BinaryDir() { return QString::fromLocal8Bit(qgetenv("BRIVV_BINARY_DIR")); }

TCatalogue German() {
  TCatalogue catalogue;
  QString error;
  EXPECT_TRUE(ReadCatalogue(QString::fromLocal8Bit(qgetenv("BRIVV_SOURCE_DIR")) +
                                QStringLiteral("/resources/translations/brivv_de.ts"),
                            &catalogue, &error))
      << error.toStdString();
  return catalogue;
}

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
