#include "harness/WindowQueries.h"

#include <functional>

namespace hushpane::e2e {
namespace {

// Longer than any title or class name the tests look at.
constexpr int kTextBufferLength = 1024;

using WindowVisitor = std::function<void(HWND)>;

BOOL CALLBACK Visit(HWND window, LPARAM visitor) {
    (*reinterpret_cast<const WindowVisitor*>(visitor))(window);
    return TRUE;
}

}  // namespace

DWORD ProcessOf(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

std::wstring WindowText(HWND window) {
    std::wstring text(kTextBufferLength, L'\0');
    const int length = GetWindowTextW(window, text.data(), kTextBufferLength);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

std::wstring WindowClass(HWND window) {
    std::wstring name(kTextBufferLength, L'\0');
    const int length = GetClassNameW(window, name.data(), kTextBufferLength);
    name.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return name;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    std::vector<HWND> windows;
    const WindowVisitor visitor = [&](HWND window) {
        if (ProcessOf(window) == processId) windows.push_back(window);
    };
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&visitor));
    return windows;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId, const std::wstring& className) {
    std::vector<HWND> windows;
    for (HWND window : TopLevelWindowsOf(processId)) {
        if (WindowClass(window) == className) windows.push_back(window);
    }
    return windows;
}

HWND FindTopLevelWindow(DWORD processId, const std::wstring& className) {
    const std::vector<HWND> windows = TopLevelWindowsOf(processId, className);
    return windows.empty() ? nullptr : windows.front();
}

std::vector<HWND> ChildWindowsOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

}  // namespace hushpane::e2e
