/*
 * Test helpers that create the HOME and XDG folders the environment names, and give a test a
 * settings file of its own.
 */
#include "gui_test_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace brivv::test {

void PrepareTestHome() {
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    const QString dir = qEnvironmentVariable(var);
    if (dir.isEmpty()) continue;
    QDir().mkpath(dir);
    // The runtime directory is set to owner-only permissions, the mode Qt expects of
    // XDG_RUNTIME_DIR.
    if (QByteArray(var) == "XDG_RUNTIME_DIR") {
      QFile::setPermissions(
          dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
  }
}

TSettingsPaths SettingsIn(const QString& dir, const std::function<void(TBrivvIni&)>& adjust) {
  TSettingsPaths paths;
  paths.ConfigDir = (dir + "/config").toStdString();
  paths.DataDir = (dir + "/data").toStdString();
  QDir().mkpath(dir + "/downloads");
  TBrivvIni ini(paths);
  // Loads what the folder already holds, so options from an earlier call survive. adjust runs
  // after the save location is set and can override it.
  ini.Load();
  ini.SaveLocation = (dir + "/downloads").toStdString();
  if (adjust) adjust(ini);
  ini.Save();
  return paths;
}

}  // namespace brivv::test
