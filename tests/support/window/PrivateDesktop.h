#pragma once

#include <QTemporaryDir>

// An X server and a home of this process's own, so that nothing of the developer's desktop is read or touched: not its
// display, files, keyring or speakers. The server ends with the process, however that ends.
class PrivateDesktop {
 public:
  PrivateDesktop();

 private:
  QTemporaryDir _home;
};
