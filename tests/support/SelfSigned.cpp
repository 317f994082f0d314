/*
 * Has the openssl tool make a key and certificate, and swaps the process's default TLS
 * configuration so that clients accept them.
 */
#include "support/SelfSigned.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>

QSslConfiguration SelfSignedServer() {
  const QTemporaryDir folder;
  QFile pem(folder.filePath("server.pem"));
  const QString request =
      "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1";
  // Key and certificate share one file, so a single read yields both. The folder vanishes on
  // return, but their bytes are in memory by then.
  const QStringList files{"-keyout", pem.fileName(), "-out", pem.fileName()};
  if (QProcess::execute("openssl", request.split(' ') + files) != 0 || !pem.open(QIODevice::ReadOnly)) return {};
  const QByteArray identity = pem.readAll();
  auto tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(QSslCertificate(identity));
  tls.setPrivateKey(QSslKey(identity, QSsl::Ec));
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  return tls;
}

Trusting::Trusting(const QSslConfiguration& server) {
  auto trusting = _original;
  trusting.addCaCertificate(server.localCertificate());
  // Each object restores the default it found, so nested ones must end in reverse order.
  QSslConfiguration::setDefaultConfiguration(trusting);
}

Trusting::~Trusting() { QSslConfiguration::setDefaultConfiguration(_original); }
