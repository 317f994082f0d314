/*
 * Tests the conversion of tag markup into a label's styled text, first by exact pairs, then by
 * random mixes of tags and by long inputs. The random test reads the output back as XML through
 * VisibleText, so wrong nesting fails whatever the input was.
 */
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include "shell/text/RichText.h"
#include "support/Testing.h"

namespace {

// What a label would show; fails the test on bad nesting and on any element that we never write.
QString VisibleText(QString styled) {
  // XML demands a single root, closed tags and known entities, hence the p around the text and the
  // replaced br and nbsp.
  QXmlStreamReader reader("<p>" + styled.replace("<br>", "\n").replace("&nbsp;", " ") + "</p>");
  reader.readNextStartElement();
  QString text;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::Characters) text += reader.text();
    if (reader.isStartElement()) {
      EXPECT_THAT(reader.name().toString(), testing::AnyOf("a", "font", "b", "i", "u"));
    }
  }
  EXPECT_FALSE(reader.hasError()) << styled;
  return text;
}

TEST(RichText, TranslatesOurMarkupAndShowsTheRest) {
  // Where b ends inside an open i, the i is closed first and opened again after it. A colour
  // within a colour splits the outer one. Alpha moves from the end to the front: #FFC23380 becomes
  // #80ffc233.
  const std::pair<QString, QString> cases[] = {
      {"<color=#FFC233>med</color>", R"(<font color="#ffffc233">med</font>)"},
      {"<color=#FFC23380>a<color=red>b</color>c",
       R"(<font color="#80ffc233">a</font><font color="#ffff0000">b</font><font color="#80ffc233">c</font>)"},
      {R"(<link="https://a.rs/?x=1&y=%20">a<u>b</u></link>)", R"(<a href="https://a.rs/?x=1&y=%20">a<u>b</u></a>)"},
      {R"(<link=a"b'c>x)", R"(<a href="a%22b%27c">x</a>)"},
      {"<b>a<i>b</b>c", "<b>a<i>b</i></b><i>c</i>"},
      {"a\r\n b<br>c   d", "a<br>&nbsp;b<br>c &nbsp;&nbsp;d"},
      {"&lt;b&gt; &amp;lt; &copy; 1<2", "&lt;b&gt; &amp;lt; &amp;copy; 1&lt;2"},
      {R"(<img src="x"><a href="y">)", R"(&lt;img src="x"&gt;&lt;a href="y"&gt;)"},
      {"</b><color=#12><b=1><link=><>", "&lt;/b&gt;&lt;color=#12&gt;&lt;b=1&gt;&lt;link=&gt;&lt;&gt;"},
  };
  for (const auto& [markup, styled] : cases) EXPECT_EQ(RichText::ToStyledText(markup), styled);
}

TEST(RichText, AnyInputIsWellNestedAndEscapedInputStaysAsWritten) {
  const QStringList pieces = {
      "<b>",         "</b>", "<i>", "</i>", "<u>",  "<color=red>", "</color>", "<link=x>", "<link=\"", "</link>",
      "<img src=x>", "<br>", "<",   ">",    "&lt;", "&amp;",       "\"",       " ",        "\n",       "č"};
  // The fixed seed makes a failing round come back on the next run.
  QRandomGenerator random(1);
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    QString text;
    for (int piece = 0; piece < 12; ++piece) text += pieces[random.bounded(pieces.size())];
    // The ampersands go because a link's address keeps them bare, which the XML reader would
    // refuse.
    VisibleText(RichText::ToStyledText(QString(text).remove('&')));
    EXPECT_EQ(VisibleText(RichText::ToStyledText("<b>" + RichText::Escape(text) + "</b>")), text);
  }
}

TEST(RichText, HostileInputDoesNotMultiply) {
  constexpr int kCount = 5000;
  const QString longLink = "<link=" + QString(kCount, 'x') + '>';
  // Reopening the long link around each of 5000 coloured parts would write 25 million characters
  // of address; the bound for that input is 4 * 110007 = 440028.
  for (const QString& markup : {QString(longLink + QString("<color=red>a</color>b").repeated(kCount)),
                                QString(longLink + QString("<link=y>a</link>b").repeated(kCount)),
                                QString(QString("<b><i>").repeated(kCount) + QString("</b>a").repeated(kCount))}) {
    EXPECT_LT(RichText::ToStyledText(markup).size(), 4 * markup.size());
  }
}

}  // namespace
