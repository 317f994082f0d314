/*
 * Keeps the token as one compact JSON text under a single key of the credential store. Save writes
 * the same field names that Load decodes.
 */
#include "backend/model/AccessToken.h"

#include <QJsonDocument>

#include "backend/model/Json.h"
#include "platform/CredentialStore.h"

namespace Scripts::Model {

constexpr auto kTokenKey = "Token";

QString AccessToken::Save() const {
  const QJsonObject json{
      {"access_token", Token}, {"token_type", Type}, {"refresh_token", RefreshToken}, {"expires_in", ExpiresIn}};
  QString text = QJsonDocument(json).toJson(QJsonDocument::Compact);
  CredentialStore::Instance().Set(kTokenKey, text);
  return text;
}

std::optional<AccessToken> AccessToken::Load() {
  try {
    auto stored = FromJson<AccessToken>(CredentialStore::Instance().Get(kTokenKey).toUtf8());
    // A stored text without an access token counts as no token, just like one that does not
    // decode.
    if (stored.Token.isEmpty()) return std::nullopt;
    return stored;
  } catch (const ConversionException&) {
    return std::nullopt;
  }
}

void AccessToken::Clear() {
  qCritical("Clear Access Token");
  CredentialStore::Instance().Remove(kTokenKey);
}

}  // namespace Scripts::Model
