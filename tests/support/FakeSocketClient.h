/*
 * Separates wanting a connection from having one: Open only notes the address, and the socket is
 * connected once the test calls Accept.
 */
#pragma once

#include <QStringList>

#include "platform/SocketClient.h"

// The test plays the server.
struct FakeSocketClient final : SocketClient {
  void Open(const QUrl& url) override {
    IsOpen = true;
    Url = url;
  }
  void Close() override {
    IsOpen = false;
    Drop();
  }
  void Emit(const QString& event, const QJsonObject& argument) override {
    // What is emitted while disconnected is lost, not queued.
    if (IsConnected) Emits.append(event + ' ' + argument["room"].toString());
  }

  void Accept() {
    if (!std::exchange(IsConnected, true)) emit Connected();
  }
  void Drop() {
    // Signals only on a real change, and leaves IsOpen alone, so a cut by the server differs from
    // Close.
    if (std::exchange(IsConnected, false)) emit Disconnected();
  }
  void Fail() { emit Failed("Connection refused"); }
  void Receive(const QString& event, const QByteArray& json = "{}") { emit Received(event, json); }

  QUrl Url;
  bool IsOpen = false;
  bool IsConnected = false;
  // Such as "join common".
  QStringList Emits;
};
