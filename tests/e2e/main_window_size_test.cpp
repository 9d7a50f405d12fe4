// The main window as it comes out: its client area the size it was designed at, at the screen's
// resolution.
#include <gtest/gtest.h>

#include "SettingsWindowTest.h"

namespace hushpane::e2e {
namespace {

// The client area at 96 dots per inch, where the window's controls were placed.
constexpr int kDesignedClientWidth = 372;
constexpr int kDesignedClientHeight = 294;
constexpr int kDesignDpi = 96;

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

using MainWindowSizeTest = SettingsWindowTest;

TEST_F(MainWindowSizeTest, TheClientAreaIsTheDesignedSizeAtTheScreensResolution) {
    const int dpi = ScreenDpi();
    RECT client{};
    ASSERT_TRUE(GetClientRect(window_.window, &client));
    EXPECT_EQ(client.right - client.left, MulDiv(kDesignedClientWidth, dpi, kDesignDpi));
    EXPECT_EQ(client.bottom - client.top, MulDiv(kDesignedClientHeight, dpi, kDesignDpi));
}

}  // namespace
}  // namespace hushpane::e2e
