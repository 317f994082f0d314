/*
 * Turns the program's arguments into options and applies them.
 */
#include "main/CommandLine.h"

#include <QCommandLineParser>

#include "platform/desktop/DesktopDevice.h"

std::optional<CommandLine> CommandLine::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOption({"config", "The configuration file.", "FILE"});
  parser.addOption({"no-sandbox", "Shows web pages without the browser engine's sandbox."});
  // Unlike process(), parse() does not exit on an unknown option, so the caller decides what to
  // print.
  if (!parser.parse(arguments)) return std::nullopt;
  // Without --config the file name is empty, not an error here; main turns that down.
  return CommandLine{.ConfigFile = parser.value("config"), .NoSandbox = parser.isSet("no-sandbox")};
}

void CommandLine::Apply() const {
  if (NoSandbox) DesktopDevice::TurnWebSandboxOff();
}
