#include "app/shell_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace brivv {

// The freedesktop opener reports by its exit status whether a program took the address (it
// exits with 3 when it finds no tool and 4 when the action failed); Qt's own way only says
// whether it could start the opener. Without the opener, Qt looks for a browser itself.
void TDesktopShell::OpenAddress(const QString& text, std::function<void()> failed) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode)) && failed) failed();
    return;
  }
  auto* process = new QProcess(this);
  process->setProgram(opener);
  process->setArguments({text});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  connect(process, &QProcess::finished, this,
          [process, failed](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if ((status != QProcess::NormalExit || exitCode != 0) && failed) failed();
          });
  connect(process, &QProcess::errorOccurred, this, [process, failed](QProcess::ProcessError e) {
    if (e != QProcess::FailedToStart) return;
    process->deleteLater();
    if (failed) failed();
  });
  process->start();
}

// An opener still running may be waiting for the browser it started: it is left to run on
// (ending it could end the browser); nobody is told of its end any more.
TDesktopShell::~TDesktopShell() {
  for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) process->setParent(nullptr);
  }
}

void TDesktopShell::StartProgram(const QString& program, const QStringList& arguments) {
  QProcess::startDetached(program, arguments);
}

}  // namespace brivv
