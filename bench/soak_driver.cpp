// The Windows side of scripts/soak.sh: a populated desktop (the test shell's notification
// area, two programs that come with Wine, the end-to-end test windows and ten bench windows),
// then many presses of Esc through SendInput, each followed by a bounded wait for the test
// windows to reach their new state. A press after which they do not is counted as lost.
//
// At the start, after every 1000 presses and at the end it prints a checkpoint line with the
// handle counts of Hushpane.exe and tray_shell.exe, then waits for the script to sample their
// memory from the Linux side and to acknowledge with a file named ack-<presses> in ACK_FOLDER.
//
// Usage: soak_driver.exe PRESSES ACK_FOLDER   (ACK_FOLDER may be a Unix path)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchWindowsProgram.h"
#include "DefaultHushpane.h"
#include "ProcessHandleCount.h"
#include "harness/Input.h"
#include "harness/Programs.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"

namespace {

using hushpane::bench::AllVisibilityIs;
using hushpane::bench::HandleCountOf;
using hushpane::bench::WaitUntilVisibilityIs;
using hushpane::e2e::milliseconds;

constexpr int kBenchWindows = 10;
constexpr int kCheckpointEvery = 1000;
constexpr milliseconds kPressTimeout{5000};
constexpr milliseconds kAcknowledgeTimeout{30000};
constexpr int kUsageExitCode = 2;
// Programs that come with Wine, standing in for whatever a user has open.
constexpr const wchar_t* kDesktopPrograms[] = {L"notepad.exe", L"winemine.exe"};
// Wine maps the Unix root to this drive.
constexpr wchar_t kUnixRootDrive[] = L"Z:";

bool HasVisibleTitledWindow(DWORD processId) {
    for (HWND window : hushpane::e2e::TopLevelWindowsOf(processId)) {
        if (IsWindowVisible(window) && !hushpane::e2e::WindowText(window).empty()) return true;
    }
    return false;
}

std::string HandleCountText(DWORD processId) {
    const std::optional<unsigned long> count = HandleCountOf(processId);
    return count ? std::to_string(*count) : "unknown";
}

class Checkpoints {
  public:
    Checkpoints(std::filesystem::path ackFolder, DWORD hushpaneId, DWORD shellId)
        : ackFolder_(std::move(ackFolder)), hushpaneId_(hushpaneId), shellId_(shellId) {}

    void Reach(int presses, int lost) const {
        std::printf("checkpoint %d lost %d hushpane_handles %s shell_handles %s\n", presses, lost,
                    HandleCountText(hushpaneId_).c_str(), HandleCountText(shellId_).c_str());
        std::fflush(stdout);
        const std::filesystem::path ack = ackFolder_ / ("ack-" + std::to_string(presses));
        if (!hushpane::e2e::WaitUntil([&] { return std::filesystem::exists(ack); },
                                      kAcknowledgeTimeout)) {
            std::printf("note: no acknowledgement of checkpoint %d; going on\n", presses);
            std::fflush(stdout);
        }
    }

  private:
    std::filesystem::path ackFolder_;
    DWORD hushpaneId_;
    DWORD shellId_;
};

// The count is trusted once it follows handles this process opens and closes itself.
void PrintHandleCountCheck() {
    constexpr int kExtraHandles = 10;
    const std::string before = HandleCountText(GetCurrentProcessId());
    std::vector<hushpane::win32::UniqueHandle> events;
    for (int i = 0; i < kExtraHandles; ++i)
        events.emplace_back(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const std::string during = HandleCountText(GetCurrentProcessId());
    events.clear();
    std::printf(
        "handle count check: this process %s, with %d more events %s, after closing "
        "them %s\n",
        before.c_str(), kExtraHandles, during.c_str(),
        HandleCountText(GetCurrentProcessId()).c_str());
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "soak_driver: %s\n", what.c_str());
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return kUsageExitCode;
    const int presses = _wtoi(argv[1]);
    std::wstring ackFolder = argv[2];
    if (presses < 1) return kUsageExitCode;
    if (ackFolder.front() == L'/') ackFolder = kUnixRootDrive + ackFolder;

    hushpane::bench::DefaultHushpane hushpane;
    if (!hushpane.problem().empty()) return Fail(hushpane::win32::Narrow(hushpane.problem()));
    if (!hushpane.process().WaitUntilInNotificationArea()) {
        return Fail("Hushpane.exe did not settle in the notification area");
    }
    hushpane::e2e::TrayShell shell;
    if (!shell.WaitUntilReady()) return Fail("tray_shell.exe did not come up");
    std::vector<std::unique_ptr<hushpane::e2e::ChildProcess>> programs;
    for (const wchar_t* program : kDesktopPrograms) {
        programs.push_back(std::make_unique<hushpane::e2e::ChildProcess>(program));
        if (!hushpane::e2e::WaitUntil(
                [&] { return HasVisibleTitledWindow(programs.back()->id()); })) {
            return Fail("no window from " + hushpane::win32::Narrow(program));
        }
    }
    hushpane::e2e::TestWindowSet testWindowSet;
    if (!testWindowSet.WaitUntilOpen()) return Fail("the test windows did not open");
    hushpane::bench::BenchWindowsProgram benchWindows(kBenchWindows, false);
    if (!benchWindows.WaitUntilOpen()) return Fail("the bench windows did not open");
    std::vector<HWND> testWindows = benchWindows.windows();
    testWindows.push_back(testWindowSet.Find(hushpane::e2e::TestWindowSet::Kind::Titled));

    PrintHandleCountCheck();
    const Checkpoints checkpoints(ackFolder, hushpane.process().process().id(),
                                  shell.process().id());
    int lost = 0;
    checkpoints.Reach(0, lost);
    for (int press = 1; press <= presses; ++press) {
        // Judged from what is on screen, so that a lost press does not throw every later
        // one out of step.
        const bool hide = !AllVisibilityIs(testWindows, false);
        if (!hushpane::e2e::TapKey(VK_ESCAPE) ||
            !WaitUntilVisibilityIs(testWindows, !hide, kPressTimeout)) {
            ++lost;
            std::printf("press %d (%s) lost\n", press, hide ? "hide" : "show");
        }
        if (press % kCheckpointEvery == 0 || press == presses) checkpoints.Reach(press, lost);
    }

    if (!AllVisibilityIs(testWindows, true)) {
        hushpane::e2e::TapKey(VK_ESCAPE);
        WaitUntilVisibilityIs(testWindows, true, kPressTimeout);
    }
    hushpane.process().RequestClose();
    const std::optional<DWORD> exitCode = hushpane.process().process().WaitForExit();
    std::printf("presses %d lost %d; Hushpane.exe exit code %s\n", presses, lost,
                exitCode ? std::to_string(*exitCode).c_str() : "none (did not end)");
    return 0;
}
