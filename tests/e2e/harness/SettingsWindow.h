#pragma once

#include <windows.h>

#include <string>

namespace hushpane::e2e {

// The program's main window with the controls of its pages, found by their captions and
// classes as a user finds them, and by where they sit for the boxes without a caption.
struct SettingsWindow {
    HWND window = nullptr;
    HWND tabs = nullptr;

    // The options page.
    HWND mute = nullptr;
    HWND startAtLogon = nullptr;
    HWND hideFloating = nullptr;
    HWND autoOpen = nullptr;
    HWND fileChoice = nullptr;
    HWND fileBox = nullptr;
    HWND browse = nullptr;
    HWND webChoice = nullptr;
    HWND webBox = nullptr;

    // The hotkey page.
    HWND defaultKey = nullptr;
    HWND customKey = nullptr;
    HWND keyBox = nullptr;
    HWND defaultMouse = nullptr;

    // The About page's text.
    HWND about = nullptr;

    // Finds every control of mainWindow into found; returns what could not be found, UTF-8, or
    // an empty string when everything was.
    static std::string Find(HWND mainWindow, SettingsWindow& found);

    // Clicks the tab of that caption and waits until its page is the one on screen.
    bool ShowPage(const std::wstring& tabCaption) const;
};

}  // namespace hushpane::e2e
