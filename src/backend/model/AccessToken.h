#pragma once

#include "backend/model/Wire.h"

namespace Scripts::Model {

struct AccessToken {
  WIRE(QString, Token, "access_token")
  WIRE(QString, Type, "token_type")
  WIRE(QString, RefreshToken, "refresh_token")
  WIRE(int, ExpiresIn, "expires_in")

  // These three work on the credential store. Save returns the text it stored.
  QString Save() const;
  static std::optional<AccessToken> Load();
  static void Clear();
};

}  // namespace Scripts::Model
