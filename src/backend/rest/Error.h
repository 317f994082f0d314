#pragma once

#include <QString>
#include <functional>

struct Error {
  // A body that is no error record gives an empty one.
  static Error FromString(const QByteArray& body);

  // The HTTP status. 0 for a transport failure or an unreadable success, -1 when nothing at all is known.
  int StatusCode = 0;
  QString Status;
  QString Message;
  QString error;
  QString error_description;
};

// How every call fails.
struct Failure {
  int StatusCode() const { return Error.StatusCode; }
  // Masked, so fit for the log.
  QString ToString() const;

  ::Error Error;
  // The error is that of the token refresh which the call waited for, and so no verdict on the call itself.
  bool IsOfTokenRefresh = false;
};

using FailureHandler = std::function<void(const Failure&)>;
