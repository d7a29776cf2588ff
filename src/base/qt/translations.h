#pragma once

#include <QString>
#include <QStringList>

namespace brivv {

// The user's language for brivv, brivv-setup and brivv-cli, called once at program start (after
// the QApplication, if the program has one, and before its first window). The language is the
// first of QLocale::system().uiLanguages() (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has a
// catalogue, brivv_<lang>.qm; an English entry ahead of it means English. The catalogue is found
// among the program's resources (the setup program carries it) or in share/brivv/translations
// beside the program (installed: one level above bin/; in the build tree: two levels above the
// program's folder). It is installed for tr() and for the core's texts (brivv::Translate), and
// with it Qt's own catalogue (qtbase_<lang>.qm) for the standard dialogs. The layout direction
// follows the catalogue's QT_LAYOUT_DIRECTION entry ("RTL" for Hebrew). Without a catalogue
// every text stays English. Returns the language loaded ("de", "zh_CN"), or an empty string.
QString LoadTranslations();

// The folders searched for brivv_<lang>.qm, in order.
QStringList TranslationDirs();

}  // namespace brivv
