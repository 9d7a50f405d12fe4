#pragma once

#include <functional>
#include <map>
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
    // How the window answers the messages sent to it; when empty, the manager's replies do.
    std::function<std::intptr_t(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)>
        answer;
    // Its thread has stopped taking messages: sent messages get no answer, and what is asked
    // of it waits until it recovers.
    bool hung = false;
};

// A desktop of windows in enumeration order. Destroyed windows stay out of the table.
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
    // Messages posted, in order.
    std::vector<Sent> posted;
    // What SendMessage answers, by message number, for windows without an answer of their
    // own; 0 otherwise.
    std::map<std::uint32_t, std::intptr_t> replies;

    void EnumerateTopLevelWindows(const std::function<void(WindowHandle)>& visit) override;
    bool IsWindow(WindowHandle window) override;
    bool IsWindowVisible(WindowHandle window) override;
    std::string GetWindowTextAnsi(WindowHandle window, int bufferSize) override;
    void ShowWindow(WindowHandle window, ShowCommand command) override;
    std::string GetWindowClassName(WindowHandle window) override;
    WindowHandle FindTopLevelWindow(const char* className) override;
    WindowHandle FindChildWindow(WindowHandle parent, const char* className) override;
    std::uint32_t GetWindowProcessId(WindowHandle window) override;
    std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) override;
    std::optional<std::intptr_t> SendWindowMessageWithin(WindowHandle window, std::uint32_t message,
                                                         std::uintptr_t wParam,
                                                         std::intptr_t lParam,
                                                         std::chrono::milliseconds limit) override;
    void PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam) override;

  private:
    CallLog& log_;
    std::vector<FakeWindow> windows_;
};

}  // namespace hushpane::fake
