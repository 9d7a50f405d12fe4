// e2e_tray_icons.exe: another program's notification icons, for the tests that watch them being
// hidden and shown on a taskbar that draws its icons itself. It puts two icons there, one owned
// by its top-level window and one by a message-only window, writes the entries Windows 11's shell
// would keep of them, and counts their clicks until it is closed.
//
//   e2e_tray_icons.exe
//
// The names, colours and messages a test uses are in TrayIconsFacts.h.
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NotifyIconEntry.h"
#include "TrayIconsFacts.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using namespace hushpane::trayicons;
using hushpane::win32::MessageWindow;
using hushpane::win32::UniqueGdiObject;
using hushpane::win32::UniqueIcon;
using hushpane::win32::UniqueRegistryKey;

constexpr DWORD kOpaque = 0xFF000000;
// Monochrome bitmap rows are padded to whole 16-bit words.
constexpr int kMaskWordBits = 16;
constexpr int kMaskWordBytes = 2;

// The clicks of each icon, by its id.
std::map<UINT, LRESULT> clicks;

// A solid square of colour at the size the taskbar draws its icons, opaque all over.
UniqueIcon SolidIcon(COLORREF colour) {
    const int width = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    const DWORD pixel = kOpaque | (static_cast<DWORD>(GetRValue(colour)) << 16) |
                        (static_cast<DWORD>(GetGValue(colour)) << 8) | GetBValue(colour);
    const std::vector<DWORD> pixels(static_cast<size_t>(width * height), pixel);
    // All clear: the mask takes nothing away from the colour.
    const int maskRowBytes = (width + kMaskWordBits - 1) / kMaskWordBits * kMaskWordBytes;
    const std::vector<std::uint8_t> mask(static_cast<size_t>(maskRowBytes * height), 0);
    const UniqueGdiObject<HBITMAP> colourBitmap(CreateBitmap(width, height, 1, 32, pixels.data()));
    const UniqueGdiObject<HBITMAP> maskBitmap(CreateBitmap(width, height, 1, 1, mask.data()));
    if (!colourBitmap || !maskBitmap) return UniqueIcon();
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colourBitmap.get();
    info.hbmMask = maskBitmap.get();
    // The icon keeps copies of the bitmaps.
    return UniqueIcon(CreateIconIndirect(&info));
}

std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

struct IconFacts {
    UINT id;
    COLORREF colour;
    const wchar_t* tip;
    const wchar_t* settings;
};

constexpr IconFacts kWindowIcon{kWindowIconId, kWindowIconColour, kWindowIconTip,
                                kWindowIconSettings};
constexpr IconFacts kMessageWindowIcon{kMessageWindowIconId, kMessageWindowIconColour,
                                       kMessageWindowIconTip, kMessageWindowIconSettings};

// The shell's entry of the icon, where Windows 11 keeps it.
bool WriteSettings(const IconFacts& facts) {
    return hushpane::notifyicons::WriteNotifyIconEntry(facts.settings,
                                                       {OwnPath(), facts.id, facts.tip, 1});
}

// One icon of ours in the notification area, taken out again when the object goes.
class TrayIcon {
  public:
    TrayIcon(const IconFacts& facts, HWND owner) : image_(SolidIcon(facts.colour)) {
        data_.cbSize = sizeof(data_);
        data_.hWnd = owner;
        data_.uID = facts.id;
        data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data_.uCallbackMessage = kIconCallback;
        data_.hIcon = image_.get();
        lstrcpynW(data_.szTip, facts.tip, ARRAYSIZE(data_.szTip));
    }
    ~TrayIcon() { Shell_NotifyIconW(NIM_DELETE, &data_); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // A shell that is not up yet refuses; it says "TaskbarCreated" once it is, and Add is
    // called again then.
    void Add() { Shell_NotifyIconW(NIM_ADD, &data_); }

  private:
    UniqueIcon image_;
    NOTIFYICONDATAW data_{};
};

// Both icons, in the order they are added.
std::vector<std::unique_ptr<TrayIcon>> icons;

void AddIcons() {
    for (const auto& icon : icons) icon->Add();
}

void CountClick(WPARAM id, LPARAM mouseMessage) {
    if (mouseMessage == WM_LBUTTONUP) ++clicks[static_cast<UINT>(id)];
}

// Only takes its icon's clicks.
class MessageOnlyWindow : public MessageWindow {
  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kIconCallback) {
            CountClick(wParam, lParam);
            return 0;
        }
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }
};

// The program ends when it is closed.
class ProgramWindow : public MessageWindow {
  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Broadcasts reach top-level windows only, so this window re-adds both icons.
        if (message == taskbarCreated_) {
            AddIcons();
            return 0;
        }
        switch (message) {
            case kIconCallback:
                CountClick(wParam, lParam);
                return 0;
            case kQueryClicks:
                return clicks[static_cast<UINT>(wParam)];
            case WM_DESTROY:
                // While both windows are still there: the shell finds an icon by its window.
                icons.clear();
                PostQuitMessage(0);
                break;
            default:
                break;
        }
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }

    const UINT taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    ProgramWindow window;
    MessageOnlyWindow messageWindow;
    // Never shown, as the window of a program that lives in the notification area.
    const HWND owner = window.Create({kWindowClass, instance, COLOR_WINDOW}, L"e2e_tray_icons",
                                     {0, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0});
    const HWND messageOwner = messageWindow.Create({kMessageWindowClass, instance, COLOR_WINDOW},
                                                   L"", {0, 0, 0, 0, 0, 0, HWND_MESSAGE});
    if (owner == nullptr || messageOwner == nullptr) return 1;
    icons.push_back(std::make_unique<TrayIcon>(kWindowIcon, owner));
    icons.push_back(std::make_unique<TrayIcon>(kMessageWindowIcon, messageOwner));
    // Without its entries a test would look for them in vain: better to end at once.
    for (const IconFacts& facts : {kWindowIcon, kMessageWindowIcon}) {
        if (!WriteSettings(facts)) return 1;
    }
    AddIcons();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
