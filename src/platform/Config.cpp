/*
 * Loads the configuration from a JSON file and either returns it whole or throws Config::Invalid
 * with a reason that main prints. ReadObject parses the file, Members checks the type of each
 * value as it is read, and Load adds the rules for the service's address. Members of the file that
 * Load does not ask for are ignored.
 */
#include "platform/Config.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>

namespace {

[[noreturn]] void Refuse(const QString& reason) { throw Config::Invalid(reason.toStdString()); }

// Reads the members of one object; an absent member keeps its default and a mistyped one is refused.
class Members {
 public:
  explicit Members(QJsonObject object) : _object(std::move(object)) {}

  // The current value doubles as the fallback: toString returns it when the member is absent, so
  // the default set in Config stays.
  void Read(const QString& name, QString& text) const {
    text = Typed(name, QJsonValue::String, "a text").toString(text);
  }
  void Read(const QString& name, bool& flag) const {
    flag = Typed(name, QJsonValue::Bool, "true or false").toBool(flag);
  }
  // Its items are checked as members are.
  QJsonArray List(const QString& name, QJsonValue::Type itemType, const QString& expected) const {
    // An absent list comes back empty, so the loops in Load simply do not run.
    const QJsonArray items = Typed(name, QJsonValue::Array, "a list of " + expected).toArray();
    // One wrong item refuses the whole list: ["a", 5] as texts stops the load rather than losing
    // the 5.
    if (std::ranges::any_of(items, [&](const QJsonValue& item) { return item.type() != itemType; })) {
      Refuse(name + " must be a list of " + expected);
    }
    return items;
  }

  template <class Enum>
  void Read(const QString& name, Enum& value, const QStringList& names) const {
    if (!_object.contains(name)) return;
    // The match is exact, so "dev" is refused where "DEV" is accepted. A value that is no text
    // turns into an empty one and is refused as well.
    const auto index = names.indexOf(_object[name].toString());
    if (index < 0) Refuse(name + " must be one of " + names.join(", "));
    // The position in the list becomes the enum's value, so names must follow the order of the
    // enumerators: for ENV, "DEV" gives 2.
    value = static_cast<Enum>(index);
  }

 private:
  // Every read but that of an enum passes through here. JSON null is a type of its own, so a
  // member set to null is refused, not taken as absent.
  QJsonValue Typed(const QString& name, QJsonValue::Type type, const QString& expected) const {
    // On a const object a missing name gives Undefined and adds nothing.
    QJsonValue value = _object[name];
    if (!value.isUndefined() && value.type() != type) Refuse(name + " must be " + expected);
    return value;
  }

  QJsonObject _object;
};

Config::AdToken ReadAdToken(const Members& members) {
  Config::AdToken token;
  members.Read("AdType", token.AdType, {"AdQuiz", "Challenge"});
  members.Read("AdMobIosToken", token.AdMobIosToken);
  members.Read("AdMobAndroidToken", token.AdMobAndroidToken);
  members.Read("AdColonyIosToken", token.AdColonyIosToken);
  members.Read("AdColonyAndroidToken", token.AdColonyAndroidToken);
  members.Read("ThirdNetworkIosToken", token.ThirdNetworkIosToken);
  members.Read("ThirdNetworkAndroidToken", token.ThirdNetworkAndroidToken);
  return token;
}

QJsonObject ReadObject(const QString& path) {
  QFile file(path);
  // The reason leaves out the path, which main prints in front of it.
  if (!file.open(QIODevice::ReadOnly)) Refuse(file.errorString());
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(file.readAll(), &error);
  // A null document means that parsing failed. A valid file with a list at its root passes this
  // check and is caught by the next.
  if (document.isNull()) Refuse(QString("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
  if (!document.isObject()) Refuse("not a JSON object");
  return document.object();
}

}  // namespace

Config Config::Load(const QString& path) {
  const Members members(ReadObject(path));
  // Starts from the defaults, which the reads below replace only where the file has a value.
  Config config;
  members.Read("ENV", config.ENV, {"TEST", "PRODUCTION", "DEV"});
  members.Read("ApiUrl", config.ApiUrl);
  members.Read("client_id", config.client_id);
  members.Read("client_secret", config.client_secret);
  members.Read("AdColonyIosUUID", config.AdColonyIosUUID);
  members.Read("AdColonyAndroidUUID", config.AdColonyAndroidUUID);
  members.Read("ThirdNetworkIosId", config.ThirdNetworkIosId);
  members.Read("ThirdNetworkAndroidId", config.ThirdNetworkAndroidId);
  members.Read("ThirdNetworkTestMode", config.ThirdNetworkTestMode);
  for (const auto& token : members.List("AdTokens", QJsonValue::Object, "objects")) {
    // Each token gets a Members of its own, so its fields are checked like those at the top level.
    config.AdTokens.push_back(ReadAdToken(Members(token.toObject())));
  }
  members.Read("logHttpResponse", config.logHttpResponse);
  for (const auto& id : members.List("TestDeviceIds", QJsonValue::String, "texts")) {
    config.TestDeviceIds.append(id.toString());
  }
  members.Read("DefaultSocketUrl", config.DefaultSocketUrl);
  members.Read("PortalUrl", config.PortalUrl);
  members.Read("AndroidRatingURI", config.AndroidRatingURI);
  members.Read("PackageIdentifier", config.PackageIdentifier);

  const QUrl api(config.ApiUrl);
  // A bare host name without a scheme is parsed as a path, leaves the host empty and is refused
  // here. Plain http passes this check and is refused further down only in production.
  if (api.host().isEmpty() || (api.scheme() != "http" && api.scheme() != "https")) {
    Refuse("ApiUrl must be the http or https address of the service");
  }
  // The client credential, the sign-in's phone number and code, and every token go to this address.
  if (config.IsProduction() && api.scheme() != "https") Refuse("ApiUrl must be an https address in PRODUCTION");
  return config;
}
