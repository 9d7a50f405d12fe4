#pragma once

#include "platform/BackgroundWorker.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/HiddenRecordFile.h"
#include "platform/HookLibrary.h"
#include "platform/HotkeyRegistration.h"
#include "platform/Kernel.h"
#include "platform/KeyState.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "platform/NotificationArea.h"
#include "platform/NotificationIcon.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/StartupLinks.h"
#include "platform/Ticker.h"
#include "platform/WindowManager.h"
#include "platform/WindowShowEvents.h"

namespace hushpane {

// Every Windows facility the program uses, handed to the logic as one bundle: the Win32
// adapters in the program, the fakes in the native tests.
struct Platform {
    Kernel& kernel;
    WindowManager& windows;
    MessageBoxes& boxes;
    HookLibrary& hookLibrary;
    Files& files;
    NotificationArea& notificationArea;
    CodePage& codePage;
    Mixer& mixer;
    Shell& shell;
    Registry& registry;
    StartupLinks& startupLinks;
    KeyState& keys;
    FileDialogs& dialogs;
    HiddenRecordFile& hiddenRecord;
    BackgroundWorker& worker;
    Clock& clock;
    Tickers& tickers;
    NotificationIcon& notificationIcon;
    HotkeyRegistration& hotkeys;
    WindowShowEvents& showEvents;
};

}  // namespace hushpane
