#include "gui_test_support.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

namespace brivv::test {

TLocalServer::TLocalServer() {
  listen(QHostAddress(QHostAddress::LocalHost), 0);
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
      connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
      });
    }
  });
}

QString TLocalServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void TLocalServer::answer(QTcpSocket* socket) {
  QByteArray& pending = m_buffers[socket];
  pending += socket->readAll();
  const qsizetype end = pending.indexOf("\r\n\r\n");
  if (end < 0) return;
  const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
  pending.remove(0, end + 4);
  if (requestLine.size() < 2) {
    socket->disconnectFromHost();
    return;
  }
  ++m_requests;
  const bool head = requestLine[0] == "HEAD";
  const auto it = m_routes.constFind(QString::fromLatin1(requestLine[1]));
  Reply reply;
  if (it == m_routes.constEnd()) {
    reply.Status = 404;
    reply.Body = "<html><body>Not Found</body></html>";
  } else {
    reply = *it;
  }
  const QByteArray reason = reply.Status == 200 ? "OK" : reply.Status == 404 ? "Not Found" : "X";
  QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reason + "\r\n";
  out += "Content-Type: " + reply.ContentType + "\r\n";
  out += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n";
  out += "Connection: close\r\n\r\n";
  if (!head) out += reply.Body;
  socket->write(out);
  socket->disconnectFromHost();
}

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
