#pragma once

#include <QString>
#include <QStringList>

namespace brivv {

// What the window asks of the desktop: open an address with its handler (browser, mail program)
// and start a program. The window holds one; tests give it a recorder instead.
class TShellLauncher {
 public:
  virtual ~TShellLauncher() = default;
  // The text goes to the desktop unchanged; the result is not checked.
  virtual void OpenAddress(const QString& text) = 0;
  virtual void StartProgram(const QString& program, const QStringList& arguments) = 0;
};

// The desktop's own handlers; a further program runs detached from this one.
class TDesktopShell : public TShellLauncher {
 public:
  void OpenAddress(const QString& text) override;
  void StartProgram(const QString& program, const QStringList& arguments) override;
};

}  // namespace brivv
