// The notification area of a taskbar that draws its icons itself, as Windows 11's does and the
// taskbar of Wine's virtual desktop here: there is no toolbar to read, so the program finds the
// icons through the shell's own list and hides them by their state. Every icon but the volume
// control's goes with the screen, the program's own among them; the next press brings back
// exactly those, still their programs'; and a run killed in between leaves a record from which
// the next start brings them back. What the taskbar shows is judged by its pixels alone, as a
// user sees it.
#include <gtest/gtest.h>
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RunningHushpaneTest.h"
#include "harness/HiddenRecord.h"
#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/Screenshot.h"
#include "harness/TaskbarIcons.h"
#include "harness/TrayIconsProgram.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"
#include "programs/TrayIconsFacts.h"

namespace hushpane::e2e {
namespace {

using namespace trayicons;

constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
// The classic notification window, which a taskbar that draws its icons itself does not have.
constexpr wchar_t kClassicNotificationClass[] = L"TrayNotifyWnd";
// Wine's taskbar leaves this much room around each small icon.
constexpr int kIconBorder = 2;
constexpr int kBytesPerPixel = 3;

// The entry the shell's list would keep of the program's own icon: the number its main window
// gives it, and its tooltip.
constexpr wchar_t kOwnIconSettings[] = L"7307213449276504100";
constexpr UINT kOwnIconId = 1;
constexpr wchar_t kOwnIconTip[] = L"Hush Pane";
constexpr DWORD kPromoted = 1;

// An icon of the test's own with the volume control's tooltip, which the program spares.
constexpr wchar_t kSparedIconSettings[] = L"7307213449276504099";
constexpr UINT kSparedIconId = 1;
constexpr wchar_t kSparedIconTip[] = L"音量";
// Any window class the system has will do for a window that only holds an icon.
constexpr wchar_t kSparedIconWindowClass[] = L"Static";

// Long enough for any path Wine gives us.
constexpr DWORD kPathLength = 32768;

// The pixels of one icon's slot on the taskbar, rows top-down.
using Picture = std::vector<std::uint8_t>;

// The notification area as the taskbar draws it at one moment: a row of slots one small icon
// and its border wide, right-aligned on the taskbar, the newest icon leftmost. A slot where no
// icon is drawn shows only the taskbar's own face, which is the same all along each row.
class DrawnIcons {
  public:
    // Nothing while the desktop's taskbar is not on screen, or when GDI took no picture: a
    // taskbar gone from view shows no icons either, and that is no proof they were hidden.
    static std::optional<DrawnIcons> Take() {
        const HWND taskbar = FindWindowW(kTaskbarClass, nullptr);
        RECT bounds;
        DesktopCapture capture;
        if (taskbar == nullptr || !IsWindowVisible(taskbar) || !GetWindowRect(taskbar, &bounds) ||
            !capture.Take()) {
            return std::nullopt;
        }
        DrawnIcons icons;
        const int width = GetSystemMetrics(SM_CXSMICON) + 2 * kIconBorder;
        icons.slotWidth_ = width;
        for (LONG right = bounds.right; right - width >= bounds.left; right -= width) {
            icons.slots_.push_back(
                PixelsIn(capture, {right - width, bounds.top, right, bounds.bottom}));
        }
        return icons;
    }

    // How many icons are drawn: the slots from the right end up to the first bare one.
    int Count() const {
        int count = 0;
        while (count < static_cast<int>(slots_.size()) && !IsBare(slots_[count])) ++count;
        return count;
    }

    // The slot index places from the right end.
    const Picture& Slot(int index) const { return slots_[index]; }

    bool Shows(const Picture& picture) const {
        for (const Picture& slot : slots_) {
            if (slot == picture) return true;
        }
        return false;
    }

  private:
    bool IsBare(const Picture& slot) const {
        const std::size_t rowBytes = static_cast<std::size_t>(slotWidth_) * kBytesPerPixel;
        for (std::size_t row = 0; row + rowBytes <= slot.size(); row += rowBytes) {
            for (std::size_t pixel = row + kBytesPerPixel; pixel < row + rowBytes;
                 pixel += kBytesPerPixel) {
                if (!std::equal(&slot[pixel], &slot[pixel] + kBytesPerPixel, &slot[row])) {
                    return false;
                }
            }
        }
        return true;
    }

    int slotWidth_ = 0;
    std::vector<Picture> slots_;
};

// How many icons the taskbar draws now; -1 while it is not on screen.
int DrawnIconCount() {
    const std::optional<DrawnIcons> icons = DrawnIcons::Take();
    return icons ? icons->Count() : -1;
}

bool IsDrawn(const Picture& picture) {
    const std::optional<DrawnIcons> icons = DrawnIcons::Take();
    return icons && icons->Shows(picture);
}

// Until the taskbar draws one more icon than before; that icon, the newest, once two pictures
// in a row agree on it, so that one caught while it was being painted is not taken for it.
std::optional<Picture> WaitForNewIcon(int before) {
    std::optional<Picture> last;
    std::optional<Picture> settled;
    WaitUntil([&] {
        const std::optional<DrawnIcons> icons = DrawnIcons::Take();
        if (!icons || icons->Count() != before + 1) return false;
        if (last == icons->Slot(before)) settled = last;
        last = icons->Slot(before);
        return settled.has_value();
    });
    return settled;
}

std::wstring OwnProgramPath() {
    std::wstring path(kPathLength, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), kPathLength));
    return path;
}

// An icon of this test program's that the program spares, as it spares the volume control's, on
// a message-only window of ours, with the entry the shell's list would keep of it. Wine takes
// its taskbar off the screen once it draws no icon at all: this one keeps it there while the
// others are hidden, so that what it draws then can be seen.
class SparedIcon {
  public:
    SparedIcon()
        : window_(CreateWindowExW(0, kSparedIconWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {
        data_.cbSize = sizeof(data_);
        data_.hWnd = window_;
        data_.uID = kSparedIconId;
        data_.uFlags = NIF_ICON | NIF_TIP;
        // Shared by the system: never destroyed.
        data_.hIcon = LoadIconW(nullptr, IDI_INFORMATION);
        lstrcpynW(data_.szTip, kSparedIconTip, ARRAYSIZE(data_.szTip));
        added_ = window_ != nullptr &&
                 WriteNotifyIconEntry(kSparedIconSettings, {OwnProgramPath(), kSparedIconId,
                                                            kSparedIconTip, kPromoted}) &&
                 Shell_NotifyIconW(NIM_ADD, &data_);
    }
    ~SparedIcon() {
        Shell_NotifyIconW(NIM_DELETE, &data_);
        if (window_ != nullptr) DestroyWindow(window_);
        RemoveNotifyIconEntry(kSparedIconSettings);
    }
    SparedIcon(const SparedIcon&) = delete;
    SparedIcon& operator=(const SparedIcon&) = delete;

    bool added() const { return added_; }

  private:
    HWND window_;
    NOTIFYICONDATAW data_{};
    bool added_ = false;
};

class ShellDrawnTrayTest : public testing::Test {
  protected:
    // The icons come one after another, so that each of ours is told by where it lands: the
    // spared one, then the program's own, then the other program's two.
    void SetUp() override {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        ASSERT_TRUE(RemoveHiddenRecord()) << "could not remove the record an earlier test left";
        const HWND taskbar = FindWindowW(kTaskbarClass, nullptr);
        ASSERT_NE(taskbar, nullptr) << "the desktop has no taskbar";
        ASSERT_EQ(FindWindowExW(taskbar, nullptr, kClassicNotificationClass, nullptr), nullptr)
            << "the desktop's taskbar has a classic notification area: it is not the one tested";
        ASSERT_TRUE(WriteNotifyIconEntry(
            kOwnIconSettings, {install_.program().wstring(), kOwnIconId, kOwnIconTip, kPromoted}))
            << "could not write the shell's entry of the program's own icon";

        // Left by earlier tests, and not ours to hide.
        othersDrawn_ = std::max(DrawnIconCount(), 0);
        spared_.emplace();
        ASSERT_TRUE(spared_->added()) << "could not add the spared icon";
        const std::optional<Picture> spared = WaitForNewIcon(othersDrawn_);
        ASSERT_TRUE(spared) << "the spared icon did not come; icons drawn " << DrawnIconCount();
        sparedIcon_ = *spared;

        StartHushpane();
        if (HasFatalFailure()) return;
        const std::optional<Picture> own = WaitForNewIcon(othersDrawn_ + 1);
        ASSERT_TRUE(own) << "the program's icon did not come; icons drawn " << DrawnIconCount();
        ownIcon_ = *own;

        trayIcons_.emplace();
        ASSERT_TRUE(trayIcons_->process().started())
            << "e2e_tray_icons.exe: CreateProcess error " << trayIcons_->process().startError();
        ASSERT_TRUE(trayIcons_->WaitUntilReady()) << "e2e_tray_icons.exe did not come up";
        ASSERT_TRUE(WaitForTaskbarIcon(kWindowIconColour)) << "the red icon did not come";
        ASSERT_TRUE(WaitForTaskbarIcon(kMessageWindowIconColour)) << "the blue icon did not come";
        ASSERT_TRUE(WaitUntil([&] { return DrawnIconCount() == othersDrawn_ + kOurIcons; }))
            << "icons drawn " << DrawnIconCount() << ", expected " << othersDrawn_ + kOurIcons;

        // A hand resting on the mouse, away from the taskbar whose icons are about to go.
        const std::optional<POINT> rest = FindBareDesktopPoint();
        ASSERT_TRUE(rest) << "the desktop is covered by windows";
        ASSERT_TRUE(MoveMouseTo(*rest));
        restorer_.emplace();
    }

    // Every test of the run shares one user profile: later ones must find no entry of ours in
    // the shell's list, and no record to replay.
    void TearDown() override {
        hushpane_.reset();
        trayIcons_.reset();
        spared_.reset();
        RemoveNotifyIconEntry(kOwnIconSettings);
        for (const wchar_t* entry : {kOwnIconSettings, kSparedIconSettings, kWindowIconSettings,
                                     kMessageWindowIconSettings}) {
            EXPECT_FALSE(NotifyIconEntryExists(entry))
                << "entry " << win32::Narrow(entry) << " left in the shell's list";
        }
        EXPECT_TRUE(RemoveHiddenRecord());
    }

    // A new run of the install, once the last one has quit or been killed, settled in the
    // notification area.
    void StartHushpane() { StartSettledRun(hushpane_, install_); }

    // Escape, then until the taskbar draws the spared icon alone of ours; a picture of it is
    // saved under name.
    void ClearScreen(const std::wstring& name) {
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        EXPECT_TRUE(WaitUntilTaskbarIconGone(kWindowIconColour)) << "the red icon stayed";
        EXPECT_TRUE(WaitUntilTaskbarIconGone(kMessageWindowIconColour)) << "the blue icon stayed";
        EXPECT_TRUE(WaitUntil([&] { return !IsDrawn(ownIcon_); }))
            << "the program's own icon stayed";
        EXPECT_TRUE(WaitUntil([&] { return DrawnIconCount() == othersDrawn_ + 1; }))
            << "icons drawn " << DrawnIconCount() << ", expected " << othersDrawn_ + 1;
        EXPECT_TRUE(IsDrawn(sparedIcon_)) << "the spared icon went too";
        EXPECT_TRUE(SaveScreenshot(name));
    }

    // Until every icon the hide took is drawn again, and no other.
    void ExpectIconsBack() {
        EXPECT_TRUE(WaitForTaskbarIcon(kWindowIconColour)) << "the red icon did not come back";
        EXPECT_TRUE(WaitForTaskbarIcon(kMessageWindowIconColour))
            << "the blue icon did not come back";
        EXPECT_TRUE(WaitUntil([&] { return IsDrawn(ownIcon_); }))
            << "the program's own icon did not come back";
        EXPECT_TRUE(WaitUntil([&] { return DrawnIconCount() == othersDrawn_ + kOurIcons; }))
            << "icons drawn " << DrawnIconCount() << ", expected " << othersDrawn_ + kOurIcons;
        EXPECT_TRUE(IsDrawn(sparedIcon_)) << "the spared icon went";
    }

    HushpaneProcess& hushpane() { return *hushpane_; }
    const TrayIconsProgram& trayIcons() const { return *trayIcons_; }

  private:
    // The spared one, the program's own, and the other program's two.
    static constexpr int kOurIcons = 4;

    // Declared first so that it goes last, once the programs have gone.
    std::optional<VisibilityRestorer> restorer_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<SparedIcon> spared_;
    std::optional<TrayIconsProgram> trayIcons_;
    std::optional<HushpaneProcess> hushpane_;
    int othersDrawn_ = 0;
    // Ours as this taskbar draws them, each in its slot.
    Picture sparedIcon_;
    Picture ownIcon_;
};

TEST_F(ShellDrawnTrayTest, EscapeHidesEveryIconTheProgramsOwnIncluded) {
    ClearScreen(L"ShellDrawnTray_cleared");
}

TEST_F(ShellDrawnTrayTest, TheNextEscapeBringsThemBackStillTheirPrograms) {
    ClearScreen(L"ShellDrawnTray_1_cleared");
    if (HasFailure()) return;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ExpectIconsBack();
    EXPECT_TRUE(SaveScreenshot(L"ShellDrawnTray_2_shown"));

    // The message-only window's: the shell finds it by a window that no window list shows.
    const LRESULT clicks = trayIcons().Clicks(kMessageWindowIconId);
    ASSERT_GE(clicks, 0) << "e2e_tray_icons.exe did not answer";
    const std::optional<POINT> blue = FindTaskbarIcon(kMessageWindowIconColour);
    ASSERT_TRUE(blue);
    ASSERT_TRUE(ClickAt(*blue));
    EXPECT_TRUE(WaitUntil([&] { return trayIcons().Clicks(kMessageWindowIconId) == clicks + 1; }))
        << "clicks counted: " << trayIcons().Clicks(kMessageWindowIconId) << ", before " << clicks;
}

TEST_F(ShellDrawnTrayTest, KilledWhileClearedTheNextStartBringsTheIconsBack) {
    ClearScreen(L"ShellDrawnTray_killed_1_cleared");
    if (HasFailure()) return;
    ASSERT_TRUE(HiddenRecordExists()) << "no record while the icons are hidden";
    hushpane().process().Terminate();
    ASSERT_FALSE(hushpane().process().IsRunning());
    EXPECT_FALSE(FindTaskbarIcon(kWindowIconColour)) << "the red icon came back with the kill";
    EXPECT_FALSE(FindTaskbarIcon(kMessageWindowIconColour))
        << "the blue icon came back with the kill";

    StartHushpane();
    if (HasFatalFailure()) return;
    ExpectIconsBack();
    EXPECT_TRUE(WaitUntil([] { return !HiddenRecordExists() && !HiddenRecordFolderExists(); }))
        << "the record or its folder was kept after it was replayed";
    EXPECT_TRUE(SaveScreenshot(L"ShellDrawnTray_killed_2_restarted"));
}

}  // namespace
}  // namespace hushpane::e2e
