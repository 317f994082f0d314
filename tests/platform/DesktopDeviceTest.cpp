/*
 * Sets the two environment variables in turn and compares what DesktopDevice reads from them with
 * the expected answer.
 */
#include "platform/desktop/DesktopDevice.h"
#include "support/Testing.h"

// The engine takes its sandbox for off when the first variable is set at all, or the second holds the switch.
TEST(DesktopDevice, ReadsTheEnginesSandboxSwitchesAsTheEngineDoes) {
  constexpr auto kOff = "QTWEBENGINE_DISABLE_SANDBOX";
  constexpr auto kSwitches = "QTWEBENGINE_CHROMIUM_FLAGS";
  struct Case {
    const char* off;
    const char* switches;
    bool isOff;
  };
  // The first variable counts even as "0" or empty. In the second the switch must be a whole word:
  // extra spaces do no harm, and "--no-sandboxes" is not a match.
  const Case cases[] = {{nullptr, nullptr, false},
                        {"1", nullptr, true},
                        {"0", nullptr, true},
                        {"", nullptr, true},
                        {nullptr, "--no-sandbox", true},
                        {nullptr, "--disable-gpu  --no-sandbox", true},
                        {nullptr, "--no-sandboxes --disable-gpu", false},
                        {nullptr, "", false}};
  for (const auto& [off, switches, isOff] : cases) {
    // Unset and empty are different cases, so a null pointer removes the variable and "" sets it
    // to nothing.
    off == nullptr ? qunsetenv(kOff) : qputenv(kOff, off);
    switches == nullptr ? qunsetenv(kSwitches) : qputenv(kSwitches, switches);
    EXPECT_EQ(DesktopDevice::WebSandboxIsOff(), isOff) << (off ? off : "-") << ' ' << (switches ? switches : "-");
  }
  // Both are removed first, so that only TurnWebSandboxOff can account for the result below. The
  // environment belongs to the whole process, and a value left behind would reach later tests.
  qunsetenv(kSwitches);
  qunsetenv(kOff);
  DesktopDevice::TurnWebSandboxOff();
  EXPECT_TRUE(DesktopDevice::WebSandboxIsOff());
  qunsetenv(kOff);
}
