/*
 * Sends desktop notifications over the session bus without waiting, and turns a click on one of
 * its own notifications into Activated. The first Notify made while the bus is connected
 * subscribes to the service's ActionInvoked and NotificationClosed signals. Each Notify then sends
 * an asynchronous call, and the id in a successful reply goes into m_shown. A closed
 * notification's id leaves the set, so only clicks on notifications still listed there raise
 * Activated.
 */
#include "app/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace brivv {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer in this time is taken as absent.
constexpr int kCallTimeoutMs = 3000;

}  // namespace

TDesktopNotifier::TDesktopNotifier(QObject* parent) : QObject(parent) {}

// Without a connected bus it returns before subscribing, so the subscription is tried again on a
// later call.
void TDesktopNotifier::Notify(const QString& summary, const QString& body) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  if (!m_listening) {
    m_listening = true;
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  // "default" is the action of a click on the notification itself.
  const QStringList actions = {QStringLiteral("default"), tr("Show Brivv!")};
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("brivv"));
  // The arguments follow the service's Notify signature: application name, replaces-id 0 (a new
  // notification), icon, summary, body, actions, hints, and an expiry of -1, which leaves the
  // timeout to the server.
  call << QStringLiteral("Brivv!") << 0u << QStringLiteral("brivv") << summary << body << actions
       << hints << -1;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> reply = *w;
    // A reply that fails or times out records no id. The watcher deletes itself once the reply is
    // handled.
    if (!reply.isError()) m_shown.insert(reply.value());
    w->deleteLater();
  });
}

void TDesktopNotifier::actionInvoked(uint id, const QString& action) {
  // These signals arrive for every program's notifications, so ids not in m_shown are ignored.
  if (action == QLatin1String("default") && m_shown.contains(id)) emit Activated();
}

void TDesktopNotifier::notificationClosed(uint id, uint) { m_shown.remove(id); }

}  // namespace brivv
