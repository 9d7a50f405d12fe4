#include "platform/win32/Win32NotificationArea.h"

#include <commctrl.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ShellMessenger.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/TrayButtonRecord.h"
#include "platform/win32/TrayButtonText.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32WindowMessages.h"

namespace hushpane::win32 {
namespace {

// Window classes of the classic taskbar and its notification area.
constexpr const char* kTaskbarClass = "Shell_TrayWnd";
constexpr const char* kTrayNotifyClass = "TrayNotifyWnd";
constexpr const char* kSysPagerClass = "SysPager";
constexpr const char* kToolbarClass = "ToolbarWindow32";
constexpr const char* kChevronClass = "Button";

// A missing link ends the chain: FindWindowEx given no parent would search the top-level
// windows, and take another program's toolbar for the shell's.
HWND FindChild(HWND parent, const char* className) {
    return parent == nullptr ? nullptr : FindWindowExA(parent, nullptr, className, nullptr);
}

// Command identifiers travel in wParam sign-extended, as the int they are; the toolbar reads
// back only the low 32 bits.
WPARAM CommandParameter(std::int32_t command) {
    return static_cast<WPARAM>(static_cast<INT_PTR>(command));
}

class Win32NotificationAreaPass : public NotificationAreaPass {
  public:
    Win32NotificationAreaPass(const NotificationAreaWindows& windows, ProcessOpener openProcess,
                              bool selfIs64Bit, ShellDrawnIconFinder& shellDrawnIcons,
                              std::optional<LeftRecordBuffer>& leftRecordBuffer)
        : taskbar_(windows.taskbar),
          toolbar_(windows.toolbar),
          openProcess_(openProcess),
          selfIs64Bit_(selfIs64Bit),
          shellDrawnIcons_(shellDrawnIcons),
          leftRecordBuffer_(leftRecordBuffer) {}
    // A buffer the shell may still write into is handed on to the next listing.
    ~Win32NotificationAreaPass() override {
        if (!bufferLeftToShell_) return;
        leftRecordBuffer_.emplace(
            LeftRecordBuffer{std::move(*shell_), shellProcessId_, toolbarThreadId_, recordBuffer_});
    }

    std::vector<TrayButton> ListButtons() override {
        // No classic toolbar: the taskbar draws its icons itself.
        if (toolbar_ == kNoWindow) return shellDrawnIcons_.ListIcons();
        std::vector<TrayButton> buttons;
        toolbarThreadId_ = GetWindowThreadProcessId(ToHwnd(toolbar_), &shellProcessId_);
        if (!OpenShell()) return buttons;
        const bool shellIs64Bit = shell_->Is64Bit();
        // Our 32-bit lParam cannot carry an address in a 64-bit shell, and a cut-off address
        // would have the toolbar write somewhere that is not our buffer.
        if (shellIs64Bit && !selfIs64Bit_) return buttons;
        const TrayButtonLayout& layout = TrayButtonLayoutFor(shellIs64Bit);
        // The toolbar writes each record at the address it is given, in its own process: for
        // messages from WM_USER up, the toolbar's among them, the system carries no pointer into
        // another process. So the buffer is reserved in the shell's process and read from there.
        // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-sendmessage
        if (recordBuffer_ == 0) recordBuffer_ = shell_->Reserve(layout.size);
        if (recordBuffer_ == 0) return buttons;
        // Indexes run from 0 to one less than the count; a button that goes meanwhile only
        // makes a later index fail, which ListButton passes over.
        // https://learn.microsoft.com/en-us/windows/win32/controls/tb-buttoncount
        const std::intptr_t count = messenger_.Ask(toolbar_, TB_BUTTONCOUNT, 0, 0).value_or(0);
        for (std::intptr_t index = 0; index < count && messenger_.shellAnswering(); ++index) {
            ListButton(layout, static_cast<WPARAM>(index), buttons);
        }
        return buttons;
    }

    // By the button's command identifier, not its index; nonzero for a hidden button.
    // https://learn.microsoft.com/en-us/windows/win32/controls/tb-isbuttonhidden
    std::optional<bool> IsButtonHidden(std::int32_t command) override {
        const std::optional<std::intptr_t> hidden =
            messenger_.Ask(toolbar_, TB_ISBUTTONHIDDEN, CommandParameter(command), 0);
        if (!hidden) return std::nullopt;
        return *hidden != 0;
    }

    // By the button's command identifier too; lParam's low word says whether to hide it. Posted
    // after its send either way, so that neither a hide nor a show an earlier pass posted comes
    // after it.
    // https://learn.microsoft.com/en-us/windows/win32/controls/tb-hidebutton
    void SetButtonHidden(std::int32_t command, bool hidden) override {
        messenger_.Tell(toolbar_, TB_HIDEBUTTON, CommandParameter(command), hidden ? TRUE : FALSE);
    }

    bool SetIconHidden(const ShellDrawnIcon& icon, bool hidden) override {
        return shellDrawnIcons_.SetHidden(icon, hidden);
    }

    // Only the classic area waits to be laid out; a taskbar that draws its icons itself does so
    // as they change. Posted too, so that the layout comes after the buttons' posted changes.
    void RelayOut() override {
        if (taskbar_ == kNoWindow || toolbar_ == kNoWindow) return;
        messenger_.Tell(taskbar_, WM_SIZE, SIZE_RESTORED, 0);
    }

  private:
    // Opens the toolbar's process, held to the end of the pass, and takes back the buffer an
    // earlier listing left to the same thread of it, if any. False when it cannot be opened.
    bool OpenShell() {
        std::optional<LeftRecordBuffer> left = std::exchange(leftRecordBuffer_, std::nullopt);
        if (left && left->processId == shellProcessId_ && left->threadId == toolbarThreadId_) {
            // That thread takes what is sent to it in the order it came: by the time it answers
            // a request of this listing, the record it owed has landed in the buffer, and the
            // records asked for now are copied over it.
            shell_.emplace(std::move(left->shell));
            recordBuffer_ = left->address;
            bufferLeftToShell_ = true;
            return true;
        }
        // Another process, or another thread, owns the toolbar now. Whoever was left a buffer
        // may still write into it: it stays theirs, and only the handle that held the process's
        // id goes.
        shell_ = RemoteProcess::Open(openProcess_, shellProcessId_);
        return shell_.has_value();
    }

    // TB_GETBUTTON answers TRUE once it has filled the record; on FALSE there is nothing to read.
    // https://learn.microsoft.com/en-us/windows/win32/controls/tb-getbutton
    void ListButton(const TrayButtonLayout& layout, WPARAM index,
                    std::vector<TrayButton>& buttons) {
        const std::optional<std::intptr_t> copied = messenger_.Ask(
            toolbar_, TB_GETBUTTON, index, static_cast<std::intptr_t>(recordBuffer_));
        if (!copied) {
            // The shell still has the request and may write the record into the buffer
            // whenever it wakes up: that memory must stay its own.
            shell_->LeaveReservedMemory();
            bufferLeftToShell_ = true;
            return;
        }
        if (*copied == 0) return;
        const std::optional<TrayButtonRecord> record =
            ReadTrayButtonRecord(*shell_, recordBuffer_, layout);
        if (!record) return;
        const bool hidden = IsButtonHidden(record->command).value_or(true);
        const std::string text = NarrowToAnsi(ReadTrayButtonText(*shell_, record->textAddress));
        buttons.push_back({record->command, text, hidden, std::nullopt});
    }

    WindowHandle taskbar_;
    WindowHandle toolbar_;
    ProcessOpener openProcess_;
    bool selfIs64Bit_;
    Win32WindowMessages messages_;
    ShellMessenger messenger_{messages_};
    ShellDrawnIconFinder& shellDrawnIcons_;
    std::optional<LeftRecordBuffer>& leftRecordBuffer_;
    DWORD shellProcessId_ = 0;
    DWORD toolbarThreadId_ = 0;
    std::optional<RemoteProcess> shell_;
    // The buffer in the shell's process that the toolbar copies each record into; it goes with
    // shell_ unless left to the shell.
    std::uint64_t recordBuffer_ = 0;
    // Whether the shell may still write into that buffer: it is kept for the next listing.
    bool bufferLeftToShell_ = false;
};

}  // namespace

NotificationAreaWindows Win32NotificationArea::FindWindows() {
    const HWND taskbar = FindWindowA(kTaskbarClass, nullptr);
    const HWND pager = FindChild(FindChild(taskbar, kTrayNotifyClass), kSysPagerClass);
    return {FromHwnd(taskbar), FromHwnd(FindChild(pager, kToolbarClass))};
}

WindowHandle Win32NotificationArea::FindChevron(WindowHandle taskbar) {
    const HWND notify = FindChild(ToHwnd(taskbar), kTrayNotifyClass);
    return FromHwnd(FindChild(notify, kChevronClass));
}

std::unique_ptr<NotificationAreaPass> Win32NotificationArea::BeginPass(
    const NotificationAreaWindows& windows) {
    return std::make_unique<Win32NotificationAreaPass>(windows, openProcess_, selfIs64Bit_,
                                                       shellDrawnIcons_, leftRecordBuffer_);
}

}  // namespace hushpane::win32
