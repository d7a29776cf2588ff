#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace brivv::test {

// A small HTTP/1.1 server on 127.0.0.1 for the window's tests: answers GET and HEAD from a
// table of paths, closes each connection after its reply, counts the requests it served.
class TLocalServer : public QTcpServer {
  Q_OBJECT

 public:
  struct Reply {
    int Status = 200;
    QByteArray ContentType = "text/html";
    QByteArray Body;
  };

  TLocalServer();
  void Serve(const QString& path, Reply reply) { m_routes.insert(path, std::move(reply)); }
  QString Url(const QString& path) const;
  int Requests() const { return m_requests; }

 private:
  void answer(QTcpSocket* socket);
  QHash<QString, Reply> m_routes;
  QHash<QTcpSocket*, QByteArray> m_buffers;
  int m_requests = 0;
};

// Makes the directories the tests point HOME and XDG_* at (the test's environment names them).
void PrepareTestHome();

}  // namespace brivv::test
