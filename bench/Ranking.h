#pragma once

#include <QJsonDocument>

#include "support/DevServer.h"

// The body of a ranking of any length, with the local server's players over and over.
inline QByteArray RankingOf(int rowCount, const DevServer& server) {
  const QJsonArray players =
      server.Call("medena_mila", "GET /trivia-quizzes/rankings/all-time", {{"page", 1}, {"count", 20}}).toArray();
  QJsonArray rows;
  for (int index = 0; index < rowCount; ++index) {
    QJsonObject user = players[index % players.size()]["user"].toObject();
    user["id"] = 100'000 + index;
    user["username"] = user["username"].toString() + QString::number(index);
    rows.append(QJsonObject{{"rank", index + 1}, {"user", user}, {"diamonds", 900'000 - 70 * index}});
  }
  return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}
