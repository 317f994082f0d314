/*
 * Collects the path, query, headers and form of one call, then assembles them into an HttpRequest
 * on demand. BuildRequest works on a copy, so one call can be sent repeatedly. A POST gets its
 * body from AddForm, which picks URL encoding or multipart by content.
 */
#include "backend/rest/RestCall.h"

#include <QUuid>

#include "backend/rest/Redact.h"

namespace {

constexpr qsizetype kLongestUrlEncodedField = 256;
constexpr qsizetype kLargeFile = 5 * 1024 * 1024;
// Masking a floor number would garble a message and hide nothing.
constexpr qsizetype kShortestSecret = 3;

// QUrlQuery would leave "+" as it is, which a server reads as a space.
QByteArray UrlEncoded(const auto& pairs) {
  // Only the value is escaped; the name is written as it is and so must already be fit for a URL.
  QByteArrayList encoded;
  for (const auto& [name, value] : pairs) encoded.append(name + '=' + QUrl::toPercentEncoding(value));
  return encoded.join('&');
}

QByteArray Quoted(const QString& text) { return '"' + QUrl::toPercentEncoding(text, " ") + '"'; }

}  // namespace

RestCall::RestCall(const char* verb, QString path, std::initializer_list<qint64> ids)
    : _request{.Verb = verb}, _path(std::move(path)) {
  // Each id replaces the first placeholder still left, so "/a/{x}/b/{y}" with 7 and 9 becomes
  // "/a/7/b/9". There must be a placeholder for each id, which Methods::Path checks at compile
  // time.
  for (const qint64 id : ids) {
    const qsizetype start = _path.indexOf('{');
    _path.replace(start, _path.indexOf('}') + 1 - start, QString::number(id));
  }
}

RestCall& RestCall::Query(const char* name, const Value& value) {
  if (!value.Text.isNull()) _query.emplace_back(name, value.Text);
  return *this;
}

RestCall& RestCall::Header(const char* name, const QByteArray& value) {
  _request.Headers.emplace_back(name, value);
  return *this;
}

HttpRequest RestCall::BuildRequest(const QString& baseUrl) const {
  HttpRequest request = _request;
  request.Url = QUrl(baseUrl + _path);
  if (!_query.empty()) request.Url.setQuery(UrlEncoded(_query));
  if (request.Verb == "POST") AddForm(request);
  return request;
}

void RestCall::AddForm(HttpRequest& request) const {
  // Length is in UTF-16 units, not bytes. A field of 256 still goes URL-encoded; one of 257 turns
  // the whole form into multipart, even without a file.
  const auto isLong = [](const auto& field) { return field.second.size() > kLongestUrlEncodedField; };
  if (!_part && std::ranges::none_of(_fields, isLong)) {
    request.Headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.Body = UrlEncoded(_fields);
    return;
  }

  // The contents are not searched for the boundary; a random one of 32 hex digits makes a clash
  // practically impossible.
  const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
  const auto add = [&](const QString& name, const QByteArray& details, const QByteArray& content) {
    request.Body += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + Quoted(name) + details;
    request.Body += "\r\n\r\n" + content + "\r\n";
  };
  if (_part) {
    const QByteArray type = "\r\nContent-Type: " + _part->Mimetype.toUtf8();
    add(_part->Field, "; filename=" + Quoted(_part->FileName) + type, _part->rawData);
  }
  for (const auto& [name, value] : _fields) add(name, {}, value.toUtf8());
  request.Body += "--" + boundary + "--\r\n";
  request.Headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
}

QString RestCall::WithoutSecrets(QString text) const {
  for (const Pairs* pairs : {&_query, &_fields}) {
    for (const auto& [name, value] : *pairs) {
      // Finds a secret by its value, so it is masked even where the text repeats it under another
      // name.
      if (value.size() >= kShortestSecret && Redact::IsSecret(name)) text.replace(value, Redact::kMask);
    }
  }
  return text;
}

namespace Methods {

Post& Post::Field(const char* name, const Value& value) {
  // Unlike Query, this keeps a null text, which is then sent as an empty field.
  _fields.emplace_back(name, value.Text);
  return *this;
}

Post& Post::Part(const MultipartBody& file) {
  // Only a warning: the file is sent all the same. Exactly 5242880 bytes do not trigger it.
  if (file.rawData.size() > kLargeFile) qWarning("File size is bigger than 5M, recommand to upload by chunks highly");
  _part = file;
  return *this;
}

}  // namespace Methods
