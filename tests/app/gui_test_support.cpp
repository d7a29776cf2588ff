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
    if (QByteArray(var) == "XDG_RUNTIME_DIR") {
      QFile::setPermissions(
          dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
  }
}

}  // namespace brivv::test
