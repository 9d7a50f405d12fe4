#include "platform/win32/Win32Ticker.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace hushpane::win32 {
namespace {

// The callback learns only the timer's id, so the running tickers are looked up by it. Only the
// user-interface thread touches them.
std::vector<Win32Ticker*>& Running() {
    static std::vector<Win32Ticker*> running;
    return running;
}

}  // namespace

Win32Ticker::~Win32Ticker() {
    Stop();
}

void Win32Ticker::Start(std::uint32_t intervalMs, std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    // With no window, SetTimer makes a new timer unless given the id of one it made before.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-settimer
    const bool wasRunning = id_ != 0;
    id_ = SetTimer(nullptr, id_, intervalMs, &Win32Ticker::OnTimer);
    if (id_ != 0 && !wasRunning) Running().push_back(this);
}

void Win32Ticker::Stop() {
    if (id_ == 0) return;
    KillTimer(nullptr, id_);
    id_ = 0;
    std::erase(Running(), this);
}

void CALLBACK Win32Ticker::OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    const std::vector<Win32Ticker*>& running = Running();
    const auto ticker = std::find_if(running.begin(), running.end(),
                                     [id](const Win32Ticker* t) { return t->id_ == id; });
    if (ticker == running.end()) return;
    // Held by value: the tick may stop or restart its ticker.
    const std::function<void()> onTick = (*ticker)->onTick_;
    onTick();
}

}  // namespace hushpane::win32
