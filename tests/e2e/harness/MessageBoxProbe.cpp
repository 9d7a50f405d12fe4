#include "harness/MessageBoxProbe.h"

#include <sstream>

#include "harness/WindowQueries.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kStaticClass[] = L"Static";
constexpr wchar_t kButtonClass[] = L"Button";
// The box lives in another process; if it does not answer in this time it is hung.
constexpr UINT kSendTimeoutMs = 5000;

bool ShowsIcon(HWND control) {
    DWORD_PTR icon = 0;
    return SendMessageTimeoutW(control, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                               &icon) != 0 &&
           icon != 0;
}

}  // namespace

std::string MessageBoxContents::Describe() const {
    std::ostringstream description;
    description << "message box \"" << win32::Narrow(caption) << "\", texts:";
    for (const std::wstring& text : texts) description << " \"" << win32::Narrow(text) << "\"";
    description << ", button ids:";
    for (int button : buttons) description << " " << button;
    description << (hasIcon ? ", with icon" : ", no icon");
    return description.str();
}

HWND FindMessageBox(DWORD processId) {
    for (HWND window : TopLevelWindowsOf(processId, kDialogClass)) {
        if (!IsWindowVisible(window)) continue;
        // A loaded machine can show the dialog a moment before its controls. Every box the
        // program shows has a text and a button; until both show, it is still being built.
        const MessageBoxContents contents = ReadMessageBox(window);
        if (!contents.texts.empty() && !contents.buttons.empty()) return window;
    }
    return nullptr;
}

HWND WaitForMessageBox(DWORD processId, milliseconds timeout) {
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindMessageBox(processId)) != nullptr; }, timeout);
    return box;
}

MessageBoxContents ReadMessageBox(HWND box) {
    MessageBoxContents contents;
    contents.caption = WindowText(box);
    for (HWND control : ChildWindowsOf(box)) {
        // Message boxes keep every possible button and the icon in their template and hide
        // what this box does not use.
        if (!IsWindowVisible(control)) continue;
        const std::wstring className = WindowClass(control);
        if (className == kButtonClass) {
            contents.buttons.push_back(GetDlgCtrlID(control));
        } else if (className == kStaticClass) {
            if (ShowsIcon(control)) contents.hasIcon = true;
            const std::wstring text = WindowText(control);
            if (!text.empty()) contents.texts.push_back(text);
        }
    }
    return contents;
}

bool PressOk(HWND box) {
    const HWND button = GetDlgItem(box, IDOK);
    if (button == nullptr || !IsWindowVisible(button)) return false;
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                               &ignored) != 0;
}

}  // namespace hushpane::e2e
