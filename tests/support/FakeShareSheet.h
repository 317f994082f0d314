/*
 * Keeps the latest shared subject and text, and reports every share as offered.
 */
#pragma once

#include "platform/ShareSheet.h"

struct FakeShareSheet final : ShareSheet {
  Outcome Share(const QString& subject, const QString& text) override {
    Subject = subject;
    Text = text;
    return Outcome::Offered;
  }

  QString Subject;
  QString Text;
};
