#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace brivv {

// What the window asks of the desktop: open an address with its handler (browser, mail program)
// and start a program. The window holds one; tests give it a recorder instead.
class TShellLauncher {
 public:
  virtual ~TShellLauncher() = default;
  // The text goes to the desktop unchanged. failed runs, at once or later, when no program
  // could be started for it (no browser on the system, or the desktop's opener gave up).
  virtual void OpenAddress(const QString& text, std::function<void()> failed) = 0;
  virtual void StartProgram(const QString& program, const QStringList& arguments) = 0;
};

// The desktop's own handlers; a further program runs detached from this one.
class TDesktopShell : public QObject, public TShellLauncher {
 public:
  ~TDesktopShell() override;
  void OpenAddress(const QString& text, std::function<void()> failed) override;
  void StartProgram(const QString& program, const QStringList& arguments) override;
};

}  // namespace brivv
