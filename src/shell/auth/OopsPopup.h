#pragma once

#include "shell/text/Formats.h"
#include "shell/ui/Popup.h"

namespace Scripts::Auth {

// A warning whose texts are "<key>_title" and "<key>_text".
inline void OopsPopup(const QString& key, const QString& fallbackText) {
  Popup::Instance().Notice({.Key = key,
                            .Title = Formats::T(key + "_title", "Ooops"),
                            .Text = Formats::T(key + "_text", fallbackText),
                            .Status = PopupStatus::Warning});
}

}  // namespace Scripts::Auth
