#include "platform/desktop/SocketIoFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const auto frame = SocketIoFrame::Read(QByteArray(data, static_cast<qsizetype>(size)));
  // With no patience the client would drop a living server at once.
  if (frame.Kind == SocketIoFrame::Type::Open && frame.Patience <= Duration::zero()) qFatal("No patience");
  return 0;
}
