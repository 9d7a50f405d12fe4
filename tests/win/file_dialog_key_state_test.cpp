// The file-open dialog and the key state adapters against the real system: the dialog is
// answered from a second thread, as a user would answer it.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <dlgs.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/VirtualKeys.h"
#include "platform/win32/Win32FileDialogs.h"
#include "platform/win32/Win32KeyState.h"

namespace hushpane {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr auto kDialogWait = std::chrono::seconds(20);
constexpr BYTE kKeyDownBit = 0x80;

// Waits for this process's file dialog to open, then answers it.
class DialogAnswerer {
  public:
    // fileName: typed into the dialog and confirmed; empty: the dialog is cancelled.
    explicit DialogAnswerer(std::string fileName)
        : fileName_(std::move(fileName)), thread_([this] { Answer(); }) {}
    ~DialogAnswerer() { thread_.join(); }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    bool Answered() const { return answered_; }

  private:
    static BOOL CALLBACK FindOwnDialog(HWND window, LPARAM found) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (process != GetCurrentProcessId() || std::wstring(className) != kDialogClass ||
            !IsWindowVisible(window)) {
            return TRUE;
        }
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    void Answer() {
        const auto end = std::chrono::steady_clock::now() + kDialogWait;
        HWND dialog = nullptr;
        while (!dialog && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EnumWindows(FindOwnDialog, reinterpret_cast<LPARAM>(&dialog));
        }
        if (!dialog) return;
        if (fileName_.empty()) {
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        } else {
            // The file name box of the Explorer-style dialog.
            SetDlgItemTextA(dialog, cmb13, fileName_.c_str());
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        }
        answered_ = true;
    }

    std::string fileName_;
    std::atomic<bool> answered_{false};
    std::thread thread_;
};

std::string ThisProgram() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

TEST(Win32FileDialogsTest, ReturnsTheChosenPathOrNothingWhenCancelled) {
    win32::Win32FileDialogs dialogs;
    // The dialog makes the chosen file's folder the current one; the tests run there anyway.
    const std::string chosen = ThisProgram();
    {
        DialogAnswerer user(chosen);
        EXPECT_EQ(dialogs.ChooseFileToOpen(kNoWindow), chosen);
    }
    {
        DialogAnswerer user("");
        EXPECT_EQ(dialogs.ChooseFileToOpen(kNoWindow), std::nullopt);
        EXPECT_TRUE(user.Answered());
    }
}

TEST(Win32KeyStateTest, ReadsTheThreadsKeyState) {
    BYTE saved[256] = {};
    ASSERT_TRUE(GetKeyboardState(saved));
    win32::Win32KeyState keys;
    for (bool down : {true, false}) {
        BYTE state[256] = {};
        // Toggled but up: only the down bit counts.
        state[VK_MENU] = static_cast<BYTE>((down ? kKeyDownBit : 0) | 1);
        ASSERT_TRUE(SetKeyboardState(state));
        EXPECT_EQ(keys.IsKeyDown(kVkMenu), down);
        EXPECT_FALSE(keys.IsKeyDown(kVkControl));
    }
    SetKeyboardState(saved);
}

}  // namespace
}  // namespace hushpane
