#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace brivv {

// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications). A notification is sent without waiting for the service:
// with no bus or no service nothing shows and nothing is held up.
class TDesktopNotifier : public QObject {
  Q_OBJECT

 public:
  explicit TDesktopNotifier(QObject* parent = nullptr);

  void Notify(const QString& summary, const QString& body);

 signals:
  // The user clicked one of our notifications.
  void Activated();

 private slots:
  void actionInvoked(uint id, const QString& action);
  void notificationClosed(uint id, uint reason);

 private:
  bool m_listening = false;
  QSet<uint> m_shown;  // the service's ids of our notifications still on screen
};

}  // namespace brivv
