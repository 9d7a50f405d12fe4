#include "platform/win32/Win32Ticker.h"

#include <utility>

namespace hushpane::win32 {
namespace {

// The callback learns only the timer's id. One ticker ticks at a time in this program, and
// only the user-interface thread touches it.
Win32Ticker* g_running = nullptr;

}  // namespace

Win32Ticker::~Win32Ticker() {
    Stop();
}

void Win32Ticker::Start(std::uint32_t intervalMs, std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    // With no window, SetTimer makes a new timer unless given the id of one it made before.
    id_ = SetTimer(nullptr, id_, intervalMs, &Win32Ticker::OnTimer);
    g_running = id_ != 0 ? this : nullptr;
}

void Win32Ticker::Stop() {
    if (id_ == 0) return;
    KillTimer(nullptr, id_);
    id_ = 0;
    if (g_running == this) g_running = nullptr;
}

void CALLBACK Win32Ticker::OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    if (g_running == nullptr || g_running->id_ != id) return;
    // Held by value: the tick may stop or restart the ticker.
    const std::function<void()> onTick = g_running->onTick_;
    onTick();
}

}  // namespace hushpane::win32
