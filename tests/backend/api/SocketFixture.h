#pragma once

#include "backend/api/ApiFixture.h"
#include "platform/desktop/QtHttpClient.h"
#include "support/RawHttpServer.h"

// The real HTTP client against a real socket.
struct SocketFixture : RawHttpServer, ApiFixture<QtHttpClient> {
  SocketFixture() : ApiFixture(Url()) {}

  RawHttpServer& server = *this;
};
