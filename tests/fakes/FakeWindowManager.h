#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/WindowManager.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

struct FakeWindow {
    WindowHandle handle = kNoWindow;
    std::string title;
    bool visible = true;
    std::string className;
    WindowHandle parent = kNoWindow;
    std::uint32_t processId = 1;
    // Its thread has stopped taking messages: what is asked of it waits until it recovers.
    bool hung = false;
    bool topmost = false;
    // Its program has more rights than ours: the system drops what we ask of it, unanswered.
    bool refusesRequests = false;
    // The desktop window manager's cloaking reason; none where it cannot be read.
    std::optional<std::uint32_t> cloaked = 0u;
    // A message-only window: listed apart from the top-level ones, as Windows lists it.
    bool messageOnly = false;
};

// A desktop of windows in enumeration order, which is the stack from front to back. Destroyed
// windows stay out of the table.
class FakeWindowManager : public WindowManager {
  public:
    explicit FakeWindowManager(CallLog& log) : log_(log) {}

    FakeWindow& Add(FakeWindow window);
    void Destroy(WindowHandle handle);
    FakeWindow* Find(WindowHandle handle);
    bool Visible(WindowHandle handle) { return Find(handle) && Find(handle)->visible; }
    // Messages sent, in order.
    struct Sent {
        WindowHandle window;
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    std::vector<Sent> sent;
    // Messages posted, in order; nothing takes them from the queue unless a test does.
    std::vector<Sent> posted;
    WindowHandle foreground = kNoWindow;
    WindowHandle shellWindow = kNoWindow;
    // How often each window's class was asked for.
    std::map<WindowHandle, int> classAsked;
    // The top-level windows front to back, as EnumerateTopLevelWindows gives them.
    std::vector<WindowHandle> Stack();

    void EnumerateTopLevelWindows(const std::function<void(WindowHandle)>& visit) override;
    void EnumerateMessageOnlyWindows(const std::function<void(WindowHandle)>& visit) override;
    bool IsWindow(WindowHandle window) override;
    bool IsWindowVisible(WindowHandle window) override;
    bool IsShown(WindowHandle window) override { return Visible(window); }
    std::string GetWindowTextAnsi(WindowHandle window, int bufferSize) override;
    void ShowWindow(WindowHandle window, ShowCommand command) override;
    std::string GetWindowClassName(WindowHandle window) override;
    std::uint32_t GetWindowProcessId(WindowHandle window) override;
    bool IsHung(WindowHandle window) override;
    bool IsTopmost(WindowHandle window) override;
    void PlaceBelow(WindowHandle window, WindowHandle above) override;
    std::optional<std::uint32_t> GetCloakedState(WindowHandle window) override;
    WindowHandle GetShellWindow() override { return shellWindow; }
    WindowHandle FindTopLevelWindow(const std::string& className) override;
    WindowHandle GetForegroundWindow() override { return foreground; }
    void SetForegroundWindow(WindowHandle window) override;
    std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) override;
    void PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam) override;

  private:
    CallLog& log_;
    std::vector<FakeWindow> windows_;
};

}  // namespace hushpane::fake
