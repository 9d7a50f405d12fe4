#pragma once

#include <cstdint>

// What HushpaneEng.dll tells its target window. Shared with the program, so it stays free of
// windows.h.
namespace hushpane::hooklib {

// The program loads the library by file name and looks its one export up by this plain name.
inline constexpr char kHookLibraryFileName[] = "HushpaneEng.dll";
inline constexpr char kSetHookExportName[] = "SetHook";

// Posted to the target window once per reported input event.
inline constexpr std::uint32_t kHookNotifyMessage = 2008;

// Posted once for every press of a mouse button other than the middle one, with no parameters:
// with the keys, which come as notifications of their own, it tells the user's own input from
// the pointer moving, which is never reported.
inline constexpr std::uint32_t kHookButtonMessage = 2009;

// Posted when a key the library reported going down comes up: WPARAM 0, LPARAM its virtual-key
// code as the press reported it. Never the user's input of its own: it only tells a key held
// down (whose auto-repeats the library does not report) from a new press of it.
inline constexpr std::uint32_t kHookKeyUpMessage = 2010;

// WPARAM of a middle-button press (its LPARAM is 0). Never collides with a key report, whose
// WPARAM is a modifier code below.
inline constexpr std::uintptr_t kMiddleButtonCode = 208;

// WPARAM of a key press: the Alt and Ctrl keys held when it went down, as bit flags. Shift is
// left out because the program's hotkeys are combinations of Alt and Ctrl only. The program
// keeps its hotkey's modifier as one of these codes, in the 32 bits its settings file holds.
inline constexpr std::int32_t kModifierNone = 0;
inline constexpr std::int32_t kModifierAlt = 1;
inline constexpr std::int32_t kModifierCtrl = 2;
inline constexpr std::int32_t kModifierCtrlAlt = kModifierCtrl | kModifierAlt;

}  // namespace hushpane::hooklib
