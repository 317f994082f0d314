#pragma once

#include <QString>

// The markup of our texts: <color=#RRGGBB[AA]> or a basic colour name, <link=url>, <b>, <i>, <u>, <br>, and the
// entities &lt; &gt; &amp;.
namespace RichText {

// Well-nested text for Text.StyledText, from any input. Whatever is not our markup stays visible text, so a text can
// never make a label fetch an image.
QString ToStyledText(const QString& markup);

// For what users wrote: it comes through ToStyledText exactly as written.
QString Escape(const QString& userText);

}  // namespace RichText
