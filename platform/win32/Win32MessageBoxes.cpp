#include "platform/win32/Win32MessageBoxes.h"

#include <windows.h>

#include "platform/win32/Utf.h"

namespace hushpane::win32 {
namespace {

int openBoxes = 0;

void Show(const std::string& text, const std::string& caption, UINT icon) {
    ++openBoxes;
    // A press can open a box while another program is in front; it must not hide behind it.
    MessageBoxW(GetActiveWindow(), Widen(text).c_str(), Widen(caption).c_str(),
                MB_OK | icon | MB_SETFOREGROUND);
    --openBoxes;
}

}  // namespace

void Win32MessageBoxes::ShowMessage(const std::string& text, const std::string& caption) {
    Show(text, caption, 0);
}

void Win32MessageBoxes::ShowError(const std::string& text, const std::string& caption) {
    Show(text, caption, MB_ICONSTOP);
}

bool Win32MessageBoxes::IsOwnBoxOpen() {
    return openBoxes > 0;
}

}  // namespace hushpane::win32
