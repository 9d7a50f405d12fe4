// How the main window's pages look. Pictures of every page and of the icon's menu are saved
// for a person to check that the Chinese texts render and the window looks like the classic
// dialog it has always been; what a picture can prove by itself is checked here. The pages
// are reached by clicking their tabs, as a user would.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SettingsWindowTest.h"
#include "harness/NotificationIcon.h"
#include "harness/Screenshot.h"
#include "harness/SettingsWindowFacts.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

constexpr std::size_t kBytesPerPixel = 3;

using PagePicturesTest = SettingsWindowTest;

struct PageShot {
    const wchar_t* tab;
    const wchar_t* screenshot;
};

// The About page first, so that every page, the first one too, is reached by a click.
const PageShot kPageShots[] = {
    {page::kAboutTab, L"Page_3_about"},
    {page::kOptionsTab, L"Page_1_options"},
    {page::kHotkeyTab, L"Page_2_hotkey"},
};

TEST_F(PagePicturesTest, EachPageShowsOnItsTabAndTheIconMenuOpensOverThem) {
    for (const PageShot& shot : kPageShots) {
        SCOPED_TRACE(win32::Narrow(shot.tab));
        ASSERT_TRUE(window_.ShowPage(shot.tab)) << "clicking the tab did not show its page";
        EXPECT_TRUE(SaveScreenshot(shot.screenshot)) << "could not save a screenshot";
    }

    ASSERT_NE(OpenIconMenu(hushpane_->process().id()), nullptr)
        << "right-clicking the icon opened no menu";
    EXPECT_TRUE(SaveScreenshot(L"Page_4_icon_menu")) << "could not save a screenshot";
    QuitFromOpenMenu();
}

// The screen area the pages take: the main window's client area below the row of tabs.
RECT PageArea(const SettingsWindow& window) {
    RECT area{};
    GetClientRect(window.window, &area);
    MapWindowPoints(window.window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    RECT tabs{};
    GetWindowRect(window.tabs, &tabs);
    area.top = tabs.bottom;
    return area;
}

std::size_t DifferingPixels(const std::vector<std::uint8_t>& one,
                            const std::vector<std::uint8_t>& other) {
    if (one.size() != other.size()) return one.size() / kBytesPerPixel;
    std::size_t differing = 0;
    for (std::size_t pixel = 0; pixel < one.size(); pixel += kBytesPerPixel) {
        if (!std::equal(one.begin() + pixel, one.begin() + pixel + kBytesPerPixel,
                        other.begin() + pixel)) {
            ++differing;
        }
    }
    return differing;
}

// From the options page, which shows first, every page is reached from each of the others.
const wchar_t* const kTour[] = {page::kHotkeyTab, page::kAboutTab,  page::kOptionsTab,
                                page::kAboutTab,  page::kHotkeyTab, page::kOptionsTab};

TEST_F(PagePicturesTest, EachPageLooksTheSameWhicheverPageWasShownBeforeIt) {
    // A page that leaves part of itself unpainted shows whatever the page before left there.
    struct Seen {
        std::wstring after;
        std::vector<std::uint8_t> pixels;
    };
    std::map<std::wstring, Seen> firstSeen;
    std::wstring previous = page::kOptionsTab;
    for (const wchar_t* tab : kTour) {
        ASSERT_TRUE(window_.ShowPage(tab))
            << "clicking " << win32::Narrow(tab) << " did not show it";
        DesktopCapture capture;
        ASSERT_TRUE(CaptureSettledDesktop(capture));
        std::vector<std::uint8_t> pixels = PixelsIn(capture, PageArea(window_));
        const auto [first, isFirst] = firstSeen.try_emplace(tab, Seen{previous, pixels});
        if (!isFirst) {
            EXPECT_EQ(DifferingPixels(first->second.pixels, pixels), 0u)
                << "pixels of " << win32::Narrow(tab) << " shown after " << win32::Narrow(previous)
                << " that differ from it shown after " << win32::Narrow(first->second.after);
        }
        previous = tab;
    }
}

}  // namespace
}  // namespace hushpane::e2e
