// The program's own notification icon against a stand-in taskbar: Shell_NotifyIcon hands each
// request to the window of class "Shell_TrayWnd" as WM_COPYDATA, so a window of that class made
// here, after the desktop's own, takes them, and notes which came.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/win32/MessageWindow.h"
#include "platform/win32/Win32NotificationIcon.h"

namespace hushpane {
namespace {

constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
constexpr wchar_t kOwnerClass[] = L"HushpaneNotificationIconTestOwner";
constexpr UINT kCallbackMessage = WM_APP + 1;
constexpr DWORD kDesktopTaskbarWaitMs = 10000;
constexpr DWORD kPollMs = 50;

// Windows' shell32 sends dwData 1, then a signature and the NIM_ code before the icon's data;
// Wine's sends the NIM_ code itself as dwData.
constexpr ULONG_PTR kWindowsNotifyIconCopyData = 1;

DWORD NotifyIconCode(const COPYDATASTRUCT& data) {
    if (data.dwData == kWindowsNotifyIconCopyData && data.cbData >= 2 * sizeof(DWORD)) {
        return static_cast<const DWORD*>(data.lpData)[1];
    }
    return static_cast<DWORD>(data.dwData);
}

// The desktop's own taskbar comes first, so that FindWindow names the stand-in made after it.
void WaitForDesktopTaskbar() {
    for (DWORD waited = 0; waited < kDesktopTaskbarWaitMs; waited += kPollMs) {
        if (FindWindowW(kTaskbarClass, nullptr)) return;
        Sleep(kPollMs);
    }
}

// Takes every request on this thread, says yes to each, and keeps their NIM_ codes in order.
// Another test of this program may have registered the class already, with a procedure of its
// own: the window is made of whichever class is there, and given this procedure.
class StandInTaskbar {
  public:
    StandInTaskbar() {
        WaitForDesktopTaskbar();
        WNDCLASSW taskbarClass{};
        taskbarClass.lpfnWndProc = DefWindowProcW;
        taskbarClass.hInstance = GetModuleHandleW(nullptr);
        taskbarClass.lpszClassName = kTaskbarClass;
        RegisterClassW(&taskbarClass);
        window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTaskbarClass, L"", WS_POPUP, 0,
                                  0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    ~StandInTaskbar() { DestroyWindow(window_); }
    StandInTaskbar(const StandInTaskbar&) = delete;
    StandInTaskbar& operator=(const StandInTaskbar&) = delete;

    bool FoundFirst() const { return window_ && FindWindowW(kTaskbarClass, nullptr) == window_; }
    const std::vector<DWORD>& requests() const { return requests_; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
        auto* self = reinterpret_cast<StandInTaskbar*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        self->requests_.push_back(NotifyIconCode(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)));
        return TRUE;
    }

    HWND window_ = nullptr;
    std::vector<DWORD> requests_;
};

// The window the icon belongs to.
class Owner : public win32::MessageWindow {
  public:
    Owner() {
        Create({kOwnerClass, GetModuleHandleW(nullptr), COLOR_WINDOW}, L"",
               {0, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100});
    }
};

TEST(Win32NotificationIconTest, OnceRemovedTheIconAsksTheShellForNothingMore) {
    StandInTaskbar taskbar;
    ASSERT_TRUE(taskbar.FoundFirst()) << "the desktop's own taskbar would take the requests";
    const Owner owner;
    win32::Win32NotificationIcon icon;
    icon.Attach(owner.Window(), kCallbackMessage, LoadIconW(nullptr, IDI_APPLICATION), "Hushpane");
    ASSERT_TRUE(icon.Add());
    icon.Remove();
    ASSERT_EQ(taskbar.requests(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));

    // What the worker may still run once the close's wait for it has run out.
    const std::pair<const char*, std::function<bool()>> lateCalls[] = {
        {"add", [&] { return icon.Add(); }},
        {"modify", [&] { return icon.Modify(); }},
    };
    for (const auto& [name, call] : lateCalls) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(call());
    }
    // The window's own end removes the icon once more.
    icon.Remove();
    EXPECT_EQ(taskbar.requests(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}))
        << "the icon would stand in the notification area without its window";
}

}  // namespace
}  // namespace hushpane
