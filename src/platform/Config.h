#pragma once

#include <QStringList>
#include <stdexcept>
#include <vector>

// What is fixed for one installation. Everything else comes from the server.
struct Config {
  enum class Environment { TEST, PRODUCTION, DEV };
  enum class AdType { AdQuiz, Challenge };

  struct AdToken {
    Config::AdType AdType = Config::AdType::AdQuiz;
    QString AdMobIosToken;
    QString AdMobAndroidToken;
    QString AdColonyIosToken;
    QString AdColonyAndroidToken;
    QString ThirdNetworkIosToken;
    QString ThirdNetworkAndroidToken;
  };

  // Its message is one line for the person who wrote the file.
  struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Throws Invalid.
  static Config Load(const QString& path);

  bool IsProduction() const { return ENV == Environment::PRODUCTION; }

  Environment ENV = Environment::PRODUCTION;
  QString ApiUrl;
  QString client_id;
  QString client_secret;
  QString AdColonyIosUUID;
  QString AdColonyAndroidUUID;
  QString ThirdNetworkIosId;
  QString ThirdNetworkAndroidId;
  bool ThirdNetworkTestMode = true;
  std::vector<AdToken> AdTokens;
  bool logHttpResponse = false;

  QStringList TestDeviceIds;
  // Used when the server names no real-time endpoint.
  QString DefaultSocketUrl = "http://localhost:30282/socket.io/";
  // Without a trailing slash.
  QString PortalUrl;
  // "{0}" stands for the package identifier.
  QString AndroidRatingURI = "https://play.google.com/store/apps/details?id={0}";
  QString PackageIdentifier = "rs.tovrik.app";
};
