#pragma once

#include <QStringList>
#include <algorithm>
#include <optional>
#include <string_view>

#include "backend/rest/MultipartBody.h"
#include "platform/HttpClient.h"

// The values of one call of a server operation. Every request made from it is the same.
class RestCall {
 public:
  // A value in the text form that the service reads.
  struct Value {
    Value(QString text) : Text(std::move(text)) {}
    Value(const char* text) : Text(text) {}
    Value(bool flag) : Text(flag ? "True" : "False") {}
    Value(int number) : Text(QString::number(number)) {}
    Value(qint64 number) : Text(QString::number(number)) {}

    QString Text;
  };

  // The ids fill the "{name}" placeholders of the path in order.
  RestCall(const char* verb, QString path, std::initializer_list<qint64> ids);

  // A null text is left out; an empty one is sent.
  RestCall& Query(const char* name, const Value& value);
  RestCall& Header(const char* name, const QByteArray& value);

  HttpRequest BuildRequest(const QString& baseUrl) const;
  // Masks this call's own secrets in a text that may echo them.
  QString WithoutSecrets(QString text) const;

 protected:
  using Pairs = std::vector<std::pair<QByteArray, QString>>;

  Pairs _fields;
  std::optional<MultipartBody> _part;

 private:
  void AddForm(HttpRequest& request) const;

  HttpRequest _request;
  QString _path;
  Pairs _query;
};

// The words that operations are declared in.
namespace Methods {

// Does not compile unless the path has one placeholder for each id.
template <std::size_t kIds>
struct Path {
  consteval Path(const char* text) : Text(text) {
    if (std::ranges::count(std::string_view(text), '{') != kIds) throw "Placeholders and ids differ in number.";
  }

  const char* Text;
};

template <class... Ids>
RestCall Get(Path<sizeof...(Ids)> path, Ids... ids) {
  return {"GET", path.Text, {ids...}};
}

template <class... Ids>
RestCall Put(Path<sizeof...(Ids)> path, Ids... ids) {
  return {"PUT", path.Text, {ids...}};
}

template <class... Ids>
RestCall Patch(Path<sizeof...(Ids)> path, Ids... ids) {
  return {"PATCH", path.Text, {ids...}};
}

template <class... Ids>
RestCall Delete(Path<sizeof...(Ids)> path, Ids... ids) {
  return {"DELETE", path.Text, {ids...}};
}

// The only verb that carries a form.
struct Post : RestCall {
  template <class... Ids>
  explicit Post(Path<sizeof...(Ids)> path, Ids... ids) : RestCall("POST", path.Text, {ids...}) {}

  Post& Field(const char* name, const Value& value);
  Post& Part(const MultipartBody& file);
};

}  // namespace Methods
