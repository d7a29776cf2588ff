#include "app/shell_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace brivv {

void TDesktopShell::OpenAddress(const QString& text) {
  QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

void TDesktopShell::StartProgram(const QString& program, const QStringList& arguments) {
  QProcess::startDetached(program, arguments);
}

}  // namespace brivv
