#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "settings/brivv_ini.h"

namespace brivv::test {

// Makes the directories the tests point HOME and XDG_* at (the test's environment names them).
void PrepareTestHome();

// Settings of their own in dir: config, data and an empty "downloads" folder as the save-to
// location; adjust sets further options before the file is saved.
TSettingsPaths SettingsIn(const QString& dir, const std::function<void(TBrivvIni&)>& adjust = {});

// Runs fn on the modal dialog of type T as soon as one is open (the caller then runs the code
// that opens it and blocks in its nested loop).
template <typename T, typename Fn>
void WhenOpen(Fn fn) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, fn] {
    if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      fn(dlg);
    }
  });
  timer->start();
}

}  // namespace brivv::test
