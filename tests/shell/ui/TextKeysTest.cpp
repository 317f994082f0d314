/*
 * Scans the sources for quoted text keys and fails for each one that has no text.
 */
#include <QDirIterator>
#include <QRegularExpression>

#include "shell/text/Formats.h"
#include "support/app/AppTest.h"

struct TextKeys : AppTest {};

// Composed keys are covered where their screens are tested.
TEST_F(TextKeys, EveryKeyWrittenInTheSourcesHasASerbianText) {
  Launch();
  // Takes a lone literal: one joined to something by an operator is not followed by a comma or
  // bracket.
  const QRegularExpression lookup(R"re((?:\bT|Texts\.get|Translate)\(\s*"(\w+)"\s*[,)])re");
  int keys = 0;
  for (QDirIterator files(SourcePath("src"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    QFile source(files.next());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    for (const auto& match : lookup.globalMatch(QString(source.readAll()))) {
      EXPECT_NE(Formats::T(match.captured(1), ""), "") << match.captured(1) << " in " << source.fileName();
      ++keys;
    }
  }
  // Guards against a pattern or folder that matches nothing.
  EXPECT_GT(keys, 0);
}
