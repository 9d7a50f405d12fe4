#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "platform/Ticker.h"

namespace hushpane::win32 {

// A timer of the user-interface thread with no window: its WM_TIMER comes through every loop
// of that thread, ours and those of the boxes and menus, which dispatch it to the callback.
class Win32Ticker : public Ticker {
  public:
    Win32Ticker() = default;
    ~Win32Ticker() override;
    Win32Ticker(const Win32Ticker&) = delete;
    Win32Ticker& operator=(const Win32Ticker&) = delete;

    void Start(std::uint32_t intervalMs, std::function<void()> onTick) override;
    void Stop() override;

  private:
    static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR id, DWORD time);

    UINT_PTR id_ = 0;
    std::function<void()> onTick_;
};

class Win32Tickers : public Tickers {
  public:
    std::unique_ptr<Ticker> MakeTicker() override { return std::make_unique<Win32Ticker>(); }
};

}  // namespace hushpane::win32
