// brivv-setup: installs Brivv from the archive appended to this program, or, as the installed
// "uninstall" program (or with --uninstall [DIR]), removes an installation.
//   brivv-setup                      the "Brivv! Install" window
//   brivv-setup --uninstall [DIR]    remove the installation in DIR (default: the folder of this
//                                    program when it holds one, else the usual destination)
//   ... --uninstall [DIR] --quiet    the same without asking or showing a window
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/qt/translations.h"
#include "base/translate.h"
#include "setup/installer.h"
#include "setup/payload.h"
#include "setup/qt/setup_form.h"
#include "setup/qt/setup_wizard.h"
#include "setup/uninstall_record.h"

namespace {

// Finds this program's own path through the /proc/self/exe link. readlink writes no terminating
// NUL, so the string is built from the returned length. A failed readlink gives an empty string.
std::string ProgramFile() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// The effective user id decides whether the defaults are those for root. Environment variables are
// looked up on demand through std::getenv.
brivv::setup::TSetupTargets Defaults() {
  return brivv::setup::DefaultTargets(::geteuid() == 0,
                                      [](const char* name) { return std::getenv(name); });
}

// What an uninstallation did: removed Brivv!, or undid one of several installations. Through
// the core's translator, which a quiet run (no QApplication) has too.
QString Done(const brivv::setup::TSetupResult& r, const std::string& dir) {
  // remaining is the number of installations still recorded after this one was undone. Zero means
  // Brivv! is gone from dir; any other count fills %n in the plural message.
  if (r.remaining == 0) {
    return QString::fromStdString(
        brivv::FillArgs(brivv::Translate("Uninstall", "Brivv! was removed from %1."), {dir}));
  }
  return QString::fromStdString(brivv::FillArgs(
      brivv::Translate("Uninstall",
                       "The newest installation of Brivv! in %1 was undone. %n more "
                       "installation(s) there remain and keep Brivv! installed; uninstall again "
                       "to remove them.",
                       nullptr, r.remaining),
      {dir}));
}

// Without a DIR, the folder holding this program is used if it contains the uninstall record;
// otherwise the default destination is used. A quiet run prints errors and notes to stderr and the
// summary to stdout, and returns 1 only when Uninstall fails.
int RunUninstall(const std::string& dirArg, bool quiet, int argc, char** argv) {
  std::string dir = dirArg;
  if (dir.empty()) {
    const std::string self = ProgramFile();
    // For example, "/opt/brivv/uninstall" gives "/opt/brivv".
    const std::string here = self.substr(0, self.rfind('/'));
    dir = ::access((here + "/" + brivv::setup::TUninstallRecord::kFileName).c_str(), F_OK) == 0
              ? here
              : Defaults().destDir;
  }
  if (quiet) {
    // No QApplication exists on this path. Done translates through the core translator, which
    // LoadTranslations sets up here as well.
    brivv::LoadTranslations();
    const brivv::setup::TSetupResult r = brivv::setup::Uninstall(dir);
    if (!r.status) {
      std::fprintf(stderr, "brivv-setup: %s\n", r.status.error().c_str());
      return 1;
    }
    for (const std::string& note : r.notes) std::fprintf(stderr, "brivv-setup: %s\n", note.c_str());
    std::printf("%s\n", Done(r, dir).toLocal8Bit().constData());
    return 0;
  }
  QApplication app(argc, argv);
  brivv::LoadTranslations();
  const QString title = QCoreApplication::translate("Uninstall", "Uninstall Brivv!");
  brivv::setup::TUninstallRecord record;
  // A missing or unreadable record counts as zero installations, so the plain removal question is
  // asked.
  const int installations = record.Load(dir + "/" + brivv::setup::TUninstallRecord::kFileName)
                                ? record.Installations()
                                : 0;
  const QString question =
      installations > 1
          ? QCoreApplication::translate(
                "Uninstall", "Brivv! was installed %n times in %1. Undo the newest installation?",
                nullptr, installations)
                .arg(QString::fromStdString(dir))
          : QCoreApplication::translate("Uninstall",
                                        "Remove Brivv! and all of its components from %1?")
                .arg(QString::fromStdString(dir));
  // Any answer but Yes, including closing the box, returns 1 without touching dir.
  if (QMessageBox::question(nullptr, title, question) != QMessageBox::Yes) return 1;
  const brivv::setup::TSetupResult r = brivv::setup::Uninstall(dir);
  if (!r.status) {
    QMessageBox::critical(nullptr, title, QString::fromStdString(r.status.error()));
    return 1;
  }
  QMessageBox::information(nullptr, title, Done(r, dir));
  return 0;
}

}  // namespace

// Only a path that starts with "/" and comes after --uninstall is taken as DIR, and only the first
// one. A relative path, a second path, a path before --uninstall or an unknown flag prints the
// usage and returns 2.
int main(int argc, char** argv) {
  bool uninstall = false;
  bool quiet = false;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--uninstall") == 0) {
      uninstall = true;
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
      quiet = true;
    } else if (uninstall && argv[i][0] == '/' && dir.empty()) {
      dir = argv[i];
    } else {
      std::fprintf(stderr, "usage: brivv-setup [--uninstall [DIR] [--quiet]]\n");
      return 2;
    }
  }
  const std::string self = ProgramFile();
  // A program whose file name is "uninstall" removes an installation even without --uninstall. On
  // that route --quiet still applies.
  if (uninstall || self.substr(self.rfind('/') + 1) == "uninstall") {
    return RunUninstall(dir, quiet, argc, argv);
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("brivv-setup"));
  brivv::LoadTranslations();
  brivv::setup::PayloadLocation where;
  brivv::setup::TPayload payload;
  brivv::Status status = brivv::setup::FindAppendedPayload(self, &where);
  // The payload is located first and its item list loaded second. Either failure is reported both
  // on stderr and in a message box.
  if (status) status = payload.Load(where);
  if (!status) {
    std::fprintf(stderr, "brivv-setup: %s\n", status.error().c_str());
    QMessageBox::critical(nullptr,
                          QCoreApplication::translate("brivv::setup::TForm1", "Brivv! Install"),
                          QString::fromStdString(status.error()));
    return 1;
  }
  brivv::setup::TForm1 form(payload, Defaults());
  // Closing the form, the last window, ends app.exec() under Qt's default
  // quit-on-last-window-closed setting.
  QObject::connect(&form, &brivv::setup::TForm1::Finished, &app, [&form] { form.close(); });
  form.show();
  form.activateWindow();
  app.exec();
  // There is no wizard when the window closed before its first activation, which gives 1. Exit
  // code 0 means only that the installation succeeded.
  if (!form.Wizard()) return 1;
  return form.Wizard()->Result() == brivv::setup::TSetupWizard::Outcome::kInstalled ? 0 : 1;
}
