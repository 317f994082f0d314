#pragma once

#include <QString>

// Hands a text to another app of the user's choice.
class ShareSheet {
 public:
  enum class Outcome {
    Offered,  // the system's own sheet has taken over
    Copied,   // there is no sheet: the text is on the clipboard, and the caller shows it
  };

  virtual ~ShareSheet() = default;

  virtual Outcome Share(const QString& subject, const QString& text) = 0;
};
