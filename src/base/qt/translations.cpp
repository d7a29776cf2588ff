#include "base/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "base/translate.h"

namespace brivv {
namespace {

// Held for the program's lifetime (never freed): the core may translate until the very end.
QTranslator* g_brivv = nullptr;

// The core's texts go through the application's translators, so that they and tr() agree; a
// program without a QCoreApplication (brivv-cli) asks the catalogue directly.
std::string Forward(const char* context, const char* text, const char* disambiguation, int n) {
  QString out;
  if (QCoreApplication::instance()) {
    out = QCoreApplication::translate(context, text, disambiguation, n);
  } else {
    out = g_brivv->translate(context, text, disambiguation, n);
    if (out.isEmpty()) out = QString::fromUtf8(text);
    if (n >= 0) out.replace(QLatin1String("%n"), QString::number(n));
  }
  return out.toStdString();
}

// "de-DE" -> {"de_DE", "de"}; "zh-Hans-CN" -> {"zh_Hans_CN", "zh_CN", "zh_Hans", "zh"}: the
// catalogues are named by language and, where the variants differ, territory.
QStringList Candidates(const QString& uiLanguage) {
  QStringList parts = uiLanguage.split(QLatin1Char('-'), Qt::SkipEmptyParts);
  QStringList names;
  if (parts.isEmpty()) return names;
  names << parts.join(QLatin1Char('_'));
  if (parts.size() == 3) names << parts[0] + QLatin1Char('_') + parts[2];
  while (parts.size() > 1) {
    parts.removeLast();
    names << parts.join(QLatin1Char('_'));
  }
  // Chinese without a territory is taken as simplified Chinese; traditional is not.
  static const QRegularExpression traditional(QStringLiteral("Hant|TW|HK|MO"));
  if (names.last() == QLatin1String("zh") && !uiLanguage.contains(traditional)) {
    names << QStringLiteral("zh_CN");
  }
  names.removeDuplicates();
  return names;
}

bool IsEnglish(const QString& uiLanguage) {
  return uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("en") ||
         uiLanguage.startsWith(QLatin1String("en-")) || uiLanguage.startsWith(QLatin1String("en_"));
}

// For the catalogues: Qt mirrors the layout when this entry says "RTL".
//: "LTR" for a language written left to right, "RTL" for one written right to left (Hebrew).
[[maybe_unused]] const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace

QStringList TranslationDirs() {
  // The program's real folder: a link in ~/.local/bin leads to the installation.
  const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const QString dir = exe.isEmpty() ? QDir::currentPath() : QFileInfo(exe).absolutePath();
  return {QStringLiteral(":/brivv/translations"),
          QDir::cleanPath(dir + QStringLiteral("/../share/brivv/translations")),
          QDir::cleanPath(dir + QStringLiteral("/share/brivv/translations")),
          QDir::cleanPath(dir + QStringLiteral("/../../share/brivv/translations"))};
}

QString LoadTranslations() {
  if (g_brivv) return QString();  // once per program
  auto translator = std::make_unique<QTranslator>();
  QString language;
  const QStringList dirs = TranslationDirs();
  for (const QString& ui : QLocale::system().uiLanguages()) {
    if (IsEnglish(ui)) break;
    for (const QString& name : Candidates(ui)) {
      for (const QString& dir : dirs) {
        if (translator->load(QStringLiteral("brivv_") + name, dir)) {
          language = name;
          break;
        }
      }
      if (!language.isEmpty()) break;
    }
    if (!language.isEmpty()) break;
  }
  if (language.isEmpty()) return QString();

  g_brivv = translator.release();
  if (QCoreApplication::instance()) {
    // Qt's own first, so that the program's catalogue, installed last, is asked first.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(QStringLiteral("qtbase_") + language.section(QLatin1Char('_'), 0, 0),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
    QCoreApplication::installTranslator(g_brivv);
  }
  SetTranslator(&Forward);
  return language;
}

}  // namespace brivv
