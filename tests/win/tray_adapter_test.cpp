#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hiding/HidingState.h"
#include "hiding/ToolbarMessages.h"
#include "hiding/TrayButtonRecord.h"
#include "hiding/TrayHider.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32WindowManager.h"

namespace hushpane {
namespace {

// Our copies of the toolbar's numbers and of this build's TBBUTTON layout against the SDK's.
static_assert(tb::kHideButton == TB_HIDEBUTTON);
static_assert(tb::kIsButtonHidden == TB_ISBUTTONHIDDEN);
static_assert(tb::kGetButton == TB_GETBUTTON);
static_assert(tb::kButtonCount == TB_BUTTONCOUNT);
constexpr const TrayButtonLayout& kThisBuildsLayout =
    sizeof(void*) == 8 ? kTrayButtonLayout64 : kTrayButtonLayout32;
static_assert(kThisBuildsLayout.size == sizeof(TBBUTTON));
static_assert(kThisBuildsLayout.commandOffset == offsetof(TBBUTTON, idCommand));
static_assert(kThisBuildsLayout.textAddressOffset == offsetof(TBBUTTON, iString));
static_assert(kThisBuildsLayout.textAddressSize == sizeof(TBBUTTON::iString));

constexpr UINT kChineseCodePage = 936;

struct ToolbarButton {
    int command;
    const wchar_t* text;
    bool hidden;
};

// A real comctl32 toolbar in a window of this process, destroyed with the object.
class TestToolbar {
  public:
    explicit TestToolbar(const std::vector<ToolbarButton>& buttons) {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        parent_ = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 60, nullptr,
                                  nullptr, nullptr, nullptr);
        toolbar_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                   parent_, nullptr, nullptr, nullptr);
        SendMessageW(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        std::vector<TBBUTTON> records;
        for (const ToolbarButton& button : buttons) {
            TBBUTTON record{};
            record.iBitmap = I_IMAGENONE;
            record.idCommand = button.command;
            record.fsState = TBSTATE_ENABLED | (button.hidden ? TBSTATE_HIDDEN : 0);
            record.iString = reinterpret_cast<INT_PTR>(button.text);
            records.push_back(record);
        }
        SendMessageW(toolbar_, TB_ADDBUTTONSW, records.size(),
                     reinterpret_cast<LPARAM>(records.data()));
    }
    ~TestToolbar() { DestroyWindow(parent_); }
    TestToolbar(const TestToolbar&) = delete;
    TestToolbar& operator=(const TestToolbar&) = delete;

    WindowHandle handle() const { return reinterpret_cast<WindowHandle>(toolbar_); }
    WindowHandle parentHandle() const { return reinterpret_cast<WindowHandle>(parent_); }
    bool IsHidden(int command) const {
        return SendMessageW(toolbar_, TB_ISBUTTONHIDDEN, command, 0) != 0;
    }

  private:
    HWND parent_;
    HWND toolbar_;
};

// The notification-area pass over a real toolbar, through the real adapters.
struct RealTrayPass {
    RealTrayPass(const TestToolbar& toolbar, win32::Win32Processes& processes)
        : hider(windows, processes, codePage, boxes, state, "Hushpane", [] {}) {
        state.TaskbarWnd = toolbar.parentHandle();
        state.TrayToolbarWnd = toolbar.handle();
    }

    win32::Win32WindowManager windows;
    win32::Win32CodePage codePage;
    win32::Win32MessageBoxes boxes;
    HidingState state;
    TrayHider hider;
};

TEST(Win32TrayAdaptersTest, HidesAndShowsTheButtonsOfARealToolbar) {
    if (GetACP() != kChineseCodePage) GTEST_SKIP() << "needs the Chinese ANSI code page";
    TestToolbar toolbar({
        {1, L"音量", false},
        {2, L"本地连接 2", false},
        {3, L"网络", false},
        {-5, L"QQ", false},
        {6, L"本地", true},
    });
    win32::Win32Processes processes;
    RealTrayPass pass(toolbar, processes);

    pass.hider.HideTrayButtons();
    EXPECT_EQ(pass.state.HiddenTrayButtons, (std::vector<std::string>{"3", "-5"}));
    EXPECT_FALSE(toolbar.IsHidden(1));
    EXPECT_FALSE(toolbar.IsHidden(2));
    EXPECT_TRUE(toolbar.IsHidden(3));
    EXPECT_TRUE(toolbar.IsHidden(-5));

    pass.hider.ShowTrayButtons();
    EXPECT_FALSE(toolbar.IsHidden(3));
    EXPECT_FALSE(toolbar.IsHidden(-5));
    EXPECT_TRUE(toolbar.IsHidden(6));
}

TEST(Win32ProcessesTest, ReleasesWhatItReservedWhenTheProcessIsClosed) {
    win32::Win32Processes processes;
    std::unique_ptr<RemoteProcess> self = processes.Open(GetCurrentProcessId());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->Is64Bit(), processes.SelfIs64Bit());
    EXPECT_EQ(processes.SelfIs64Bit(), sizeof(void*) == 8);
    const std::uint64_t address = self->Reserve(32);
    ASSERT_NE(address, 0u);
    MEMORY_BASIC_INFORMATION region{};
    const auto pointer = reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
    ASSERT_NE(VirtualQuery(pointer, &region, sizeof(region)), 0u);
    EXPECT_EQ(region.State, static_cast<DWORD>(MEM_COMMIT));

    self.reset();
    ASSERT_NE(VirtualQuery(pointer, &region, sizeof(region)), 0u);
    EXPECT_EQ(region.State, static_cast<DWORD>(MEM_FREE));
}

TEST(Win32ProcessesTest, ReadsWhatIsThereAndNothingWhereNothingIsMapped) {
    const std::uint8_t text[] = {'Q', 0, 'Q', 0, 0, 0};
    win32::Win32Processes processes;
    std::unique_ptr<RemoteProcess> self = processes.Open(GetCurrentProcessId());
    ASSERT_TRUE(self);
    std::uint8_t bytes[sizeof(text)] = {};
    EXPECT_EQ(self->Read(reinterpret_cast<std::uintptr_t>(text), bytes, sizeof(bytes)),
              sizeof(text));
    EXPECT_TRUE(std::equal(std::begin(text), std::end(text), bytes));
    // The first 64 KB of every Windows process are never mapped.
    constexpr std::uint64_t kNeverMapped = 0x10;
    EXPECT_EQ(self->Read(kNeverMapped, bytes, sizeof(bytes)), 0u);
}

TEST(Win32ProcessesTest, OpensNoProcessThatDoesNotExist) {
    win32::Win32Processes processes;
    EXPECT_FALSE(processes.Open(0));
}

// Opens processes as XP and Server 2003 do, which refuse the limited query right they do not
// know, and keeps the rights it was asked for.
std::vector<DWORD> olderSystemRequests;
HANDLE WINAPI OpenProcessAsOlderSystems(DWORD access, BOOL inheritHandle, DWORD processId) {
    olderSystemRequests.push_back(access);
    if (access & PROCESS_QUERY_LIMITED_INFORMATION) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return OpenProcess(access, inheritHandle, processId);
}

TEST(Win32ProcessesTest, EmptiesTheToolbarWithTheFullQueryRightWhereTheLimitedOneIsRefused) {
    olderSystemRequests.clear();
    TestToolbar toolbar({{1, L"QQ", false}, {-2, L"Mail", false}});
    win32::Win32Processes processes(&OpenProcessAsOlderSystems);
    RealTrayPass pass(toolbar, processes);

    pass.hider.HideTrayButtons();
    constexpr DWORD kMemoryRights = PROCESS_VM_OPERATION | PROCESS_VM_READ;
    EXPECT_EQ(olderSystemRequests,
              (std::vector<DWORD>{kMemoryRights | PROCESS_QUERY_LIMITED_INFORMATION,
                                  kMemoryRights | PROCESS_QUERY_INFORMATION}));
    EXPECT_EQ(pass.state.HiddenTrayButtons, (std::vector<std::string>{"1", "-2"}));
    EXPECT_TRUE(toolbar.IsHidden(1));
    EXPECT_TRUE(toolbar.IsHidden(-2));

    pass.hider.ShowTrayButtons();
    EXPECT_FALSE(toolbar.IsHidden(1));
    EXPECT_FALSE(toolbar.IsHidden(-2));
}

TEST(Win32CodePageTest, ConvertsToTheAnsiCodePage) {
    if (GetACP() != kChineseCodePage) GTEST_SKIP() << "needs the Chinese ANSI code page";
    win32::Win32CodePage codePage;
    EXPECT_EQ(codePage.AnsiFromUtf16(u"音量 50%"), "\xD2\xF4\xC1\xBF 50%");
    EXPECT_EQ(codePage.AnsiFromUtf16(u"本地连接"), "\xB1\xBE\xB5\xD8\xC1\xAC\xBD\xD3");
    EXPECT_EQ(codePage.AnsiFromUtf16(u""), "");
}

}  // namespace
}  // namespace hushpane
