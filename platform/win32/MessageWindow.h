#pragma once

#include <windows.h>

#include <string>

namespace hushpane::win32 {

// What the windows of one class of ours share. The class is registered with the first window
// made of it, and unregistered once the last of them has gone with its object.
struct MessageWindowClass {
    const wchar_t* name;
    HINSTANCE instance;
    // A system colour (COLOR_...) the background is painted in.
    int background;
    // Null for none.
    HICON icon = nullptr;
};

// Where a window goes, as CreateWindowEx takes it.
struct WindowShape {
    DWORD exStyle;
    DWORD style;
    int x;
    int y;
    int width;
    int height;
    HWND parent = nullptr;
};

// A window whose messages go to the object that made it: HandleMessage sees every one of them
// from WM_NCCREATE to WM_NCDESTROY and hands what it does not handle on to the default handling,
// which this class's own HandleMessage is. An object that goes before its window takes the window
// along, and the window's class too when no other window of it is left.
class MessageWindow {
  public:
    MessageWindow() = default;
    virtual ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    // Null when it could not be made.
    HWND Create(const MessageWindowClass& windowClass, const wchar_t* title,
                const WindowShape& shape);
    // Null before Create and once the window is destroyed.
    HWND Window() const { return window_; }

  protected:
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    // The class Create made the window of, to unregister when the object goes. Empty before.
    std::wstring className_;
    HINSTANCE classInstance_ = nullptr;
};

}  // namespace hushpane::win32
