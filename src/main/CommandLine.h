#pragma once

#include <QStringList>
#include <optional>

// What a person may ask of the app when starting it.
struct CommandLine {
  QString ConfigFile;
  // The browser engine shows pages without its sandbox, which it refuses to run as root.
  bool NoSandbox = false;

  static constexpr auto kUsage = "usage: tovrik --config FILE [--no-sandbox]";

  // None when the arguments hold an option that the app does not know.
  static std::optional<CommandLine> Parse(const QStringList& arguments);

  // Before the first page.
  void Apply() const;
};
