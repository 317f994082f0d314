/*
 * Puts the text on the clipboard, drops the subject and leaves showing it to the caller.
 */
#pragma once

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ShareSheet.h"

class ClipboardShareSheet final : public ShareSheet {
 public:
  Outcome Share(const QString&, const QString& text) override {
    QGuiApplication::clipboard()->setText(text);
    return Outcome::Copied;
  }
};
