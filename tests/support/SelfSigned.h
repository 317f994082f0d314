#pragma once

#include <QSslConfiguration>

// The default configuration with a key and a certificate of its own for 127.0.0.1, made anew, as a server's; a null
// configuration when they could not be made.
QSslConfiguration SelfSignedServer();

// Has the process trust the certificate of a server's configuration while it lives.
class Trusting {
 public:
  explicit Trusting(const QSslConfiguration& server);
  ~Trusting();
  Trusting(const Trusting&) = delete;
  Trusting& operator=(const Trusting&) = delete;

 private:
  QSslConfiguration _original = QSslConfiguration::defaultConfiguration();
};
