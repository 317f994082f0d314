#include "shell/text/RichText.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "shell/text/Formats.h"

namespace {

// Qt's opening tag for one of ours, or nothing when the value is not one that the tag takes.
using Opener = QString (*)(const QString& value);

QString OpenLink(const QString& url) {
  if (url.isEmpty()) return {};
  // Qt ends an attribute at either kind of quote and decodes no entity within it.
  return "<a href=\"" + QString(url).replace('"', "%22").replace('\'', "%27").remove(QChar::Null) + "\">";
}

QString OpenColor(const QString& value) {
  static const QStringList kNames = {"black", "blue", "green", "orange", "purple", "red", "white", "yellow"};
  std::optional<QColor> color;
  if (value.startsWith('#') && (value.size() == 7 || value.size() == 9)) color = StringEx::ToColor(value);
  if (kNames.contains(value, Qt::CaseInsensitive)) color = QColor(value);
  return color ? "<font color=\"" + color->name(QColor::HexArgb) + "\">" : QString();
}

template <char Name>
QString OpenPlain(const QString& value) {
  return value.isEmpty() ? QString("<%1>").arg(Name) : QString();
}

struct Style {
  QStringView Name;
  Opener Open;
  QStringView Close;
};

// The order in which they nest in the output, whatever the input does. The link is outermost and cannot nest, so its
// address is written once and the output stays linear in the input.
constexpr std::array<Style, 5> kStyles = {{{u"link", OpenLink, u"</a>"},
                                           {u"color", OpenColor, u"</font>"},
                                           {u"b", OpenPlain<'b'>, u"</b>"},
                                           {u"i", OpenPlain<'i'>, u"</i>"},
                                           {u"u", OpenPlain<'u'>, u"</u>"}}};
constexpr size_t kLink = 0;

class StyledTextWriter {
 public:
  // Takes what stands between the angle brackets; false if that is no markup of ours.
  bool Tag(QStringView tag) {
    const bool closes = tag.startsWith('/');
    const qsizetype equals = tag.indexOf('=');
    const QString name = (closes ? tag.mid(1) : tag.left(equals)).toString().toLower();
    if (name == "br" && !closes && equals < 0) {
      Character('\n');
      return true;
    }

    const size_t style = std::ranges::find(kStyles, QStringView(name), &Style::Name) - kStyles.begin();
    if (style == kStyles.size()) return false;
    QStringList& wanted = _wanted[style];
    if (closes) {
      if (wanted.isEmpty()) return false;
      wanted.removeLast();
    } else {
      const QString opening = kStyles[style].Open(equals < 0 ? QString() : Unquoted(tag.mid(equals + 1)));
      if (opening.isEmpty() || (style == kLink && !wanted.isEmpty())) return false;
      wanted.append(opening);
    }
    _firstChanged = std::min(_firstChanged, style);
    return true;
  }

  void Character(QChar character) {
    // Qt would stop reading at a null character.
    if (character.isNull() || character == '\r') return;
    ApplyStyles();
    if (character == '\n') {
      _text += u"<br>";
    } else if (character.isSpace()) {
      // Qt drops a space that follows another or starts a line.
      _text += _afterSpace || character == QChar::Nbsp ? u"&nbsp;" : u" ";
    } else if (character == '<' || character == '>' || character == '&') {
      _text += RichText::Escape(character);
    } else {
      _text += character;
    }
    _afterSpace = character.isSpace();
  }

  QString Finish() {
    CloseFrom(0);
    return _text;
  }

 private:
  static QString Unquoted(QStringView value) {
    const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    return (quoted ? value.mid(1).chopped(1) : value).toString();
  }

  void CloseFrom(size_t first) {
    for (size_t style = kStyles.size(); style-- > first;) {
      if (std::exchange(_isOpen[style], false)) _text += kStyles[style].Close;
    }
  }

  void ApplyStyles() {
    CloseFrom(_firstChanged);
    for (; _firstChanged < kStyles.size(); ++_firstChanged) {
      _isOpen[_firstChanged] = !_wanted[_firstChanged].isEmpty();
      if (_isOpen[_firstChanged]) _text += _wanted[_firstChanged].last();
    }
  }

  QString _text;
  // For each style, the opening tags that the input has not closed yet; the last one holds.
  std::array<QStringList, kStyles.size()> _wanted;
  std::array<bool, kStyles.size()> _isOpen{};
  size_t _firstChanged = kStyles.size();
  bool _afterSpace = true;
};

// Writes the tag, entity or character that the text starts with and returns its length.
qsizetype WriteNext(QStringView text, StyledTextWriter& writer) {
  if (text.startsWith('<')) {
    // Stopping at the next "<" keeps a long run of them from being searched again and again.
    const auto* end = std::find_if(text.begin() + 1, text.end(), [](QChar c) { return c == '<' || c == '>'; });
    if (end != text.end() && *end == '>' && writer.Tag({text.begin() + 1, end})) return end - text.begin() + 1;
  }
  static constexpr std::pair<QStringView, QChar> kEntities[] = {{u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}};
  for (const auto& [entity, character] : kEntities) {
    if (!text.startsWith(entity)) continue;
    writer.Character(character);
    return entity.size();
  }
  writer.Character(text.front());
  return 1;
}

}  // namespace

QString RichText::ToStyledText(const QString& markup) {
  StyledTextWriter writer;
  for (QStringView rest = markup; !rest.isEmpty();) rest = rest.mid(WriteNext(rest, writer));
  return writer.Finish();
}

QString RichText::Escape(const QString& userText) {
  return QString(userText).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}
