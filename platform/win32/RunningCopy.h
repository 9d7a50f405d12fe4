#pragma once

#include <windows.h>

namespace hushpane::win32 {

// The class of the program's main window, by which a second start finds the running copy.
inline constexpr wchar_t kMainWindowClass[] = L"HushpaneMainWindow";

// The message a second start sends the running copy's main window to ask for a cleared screen
// back. Registered under a name of the program's own, so no other message is taken for it; a
// program that sends it can do no more than bring back what was hidden. The answer is 1 when a
// screen was cleared.
UINT ShowAskedMessage();

// A second start: lets the running copy set the foreground, so the show can give the focus back
// as after a press of the trigger, then asks it for its cleared screen back. True when it had
// one cleared; false when it had none, or there is no such copy, or it did not answer in time.
bool AskRunningCopyToShow();

}  // namespace hushpane::win32
