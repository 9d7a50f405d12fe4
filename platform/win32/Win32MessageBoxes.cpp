#include "platform/win32/Win32MessageBoxes.h"

#include <windows.h>

#include <iterator>
#include <utility>

#include "platform/win32/Utf.h"

namespace hushpane::win32 {
namespace {

int openBoxes = 0;
// The window class of every dialog box, message boxes included.
constexpr wchar_t kDialogClass[] = L"#32770";

}  // namespace

void Win32MessageBoxes::Show(const std::string& text, const std::string& caption, UINT icon) {
    if (openBoxes++ == 0 && openChanged_) openChanged_(true);
    // A press can open a box while another program is in front; it must not hide behind it.
    MessageBoxW(GetActiveWindow(), Widen(text).c_str(), Widen(caption).c_str(),
                MB_OK | icon | MB_SETFOREGROUND);
    if (--openBoxes == 0 && openChanged_) openChanged_(false);
}

void Win32MessageBoxes::WatchOpenBoxes(std::function<void(bool anyOpen)> changed) {
    openChanged_ = std::move(changed);
}

void Win32MessageBoxes::ShowMessage(const std::string& text, const std::string& caption) {
    Show(text, caption, 0);
}

void Win32MessageBoxes::ShowError(const std::string& text, const std::string& caption) {
    Show(text, caption, MB_ICONSTOP);
}

bool Win32MessageBoxes::IsOwnBoxInFront() {
    if (openBoxes == 0) return false;
    // A box of ours is a dialog of our own thread; the keys typed go to the foreground window.
    const HWND front = GetForegroundWindow();
    if (!front || GetWindowThreadProcessId(front, nullptr) != GetCurrentThreadId()) return false;
    wchar_t className[16] = {};
    GetClassNameW(front, className, static_cast<int>(std::size(className)));
    return lstrcmpW(className, kDialogClass) == 0;
}

bool Win32MessageBoxes::IsOwnBoxOpen() {
    return openBoxes > 0;
}

}  // namespace hushpane::win32
