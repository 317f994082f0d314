/*
 * Asks the system how much memory a process holds and how much processor time it has used, for the
 * caller itself or another process.
 */
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <ctime>

inline double ResidentMegabytes(qint64 processId) {
  QFile status(QString("/proc/%1/status").arg(processId));
  status.open(QIODevice::ReadOnly);
  // The kernel gives VmRSS in kB, so 204800 becomes 200. Without a match the capture is empty and
  // the result is 0.
  return QRegularExpression(R"(VmRSS:\s*(\d+))").match(QString(status.readAll())).captured(1).toDouble() / 1024;
}

// Of all the threads of a process, since it started.
inline double CpuMilliseconds(qint64 processId) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(static_cast<pid_t>(processId), &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("The process has ended");
  }
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}
