/*
 * Starts the program: sets two process-wide properties, builds the Win32 services and passes them
 * through one Platform to the form and to Project1, whose result becomes the exit code. Everything
 * is a local of wWinMain, so the order of the declarations is also the order of lifetimes.
 * Project1 runs while all of them exist; on return they go in reverse, host and form before the
 * services they were given.
 */
#include <windows.h>

#include "app/Project1.h"
#include "app/win32/MainWindowHost.h"
#include "platform/win32/LibrarySearch.h"
#include "platform/win32/Win32BackgroundWorker.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32FileDialogs.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32HiddenRecordFile.h"
#include "platform/win32/Win32HookLibrary.h"
#include "platform/win32/Win32HotkeyRegistration.h"
#include "platform/win32/Win32Kernel.h"
#include "platform/win32/Win32KeyState.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32Mixer.h"
#include "platform/win32/Win32NotificationArea.h"
#include "platform/win32/Win32NotificationIcon.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32StartupLinks.h"
#include "platform/win32/Win32Ticker.h"
#include "platform/win32/Win32WindowManager.h"
#include "platform/win32/Win32WindowShowEvents.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    using namespace hushpane;
    // Runs before any service is constructed, so that it already applies to whatever their
    // constructors load.
    win32::KeepCurrentFolderOutOfLibrarySearch();
    // Asked first among the programs whether the session may end: a cleared screen is back
    // before the others ask about unsaved work in windows the user could not see.
    // https://learn.microsoft.com/en-us/windows/win32/api/processthreadsapi/nf-processthreadsapi-setprocessshutdownparameters
    constexpr DWORD kFirstApplicationShutdownLevel = 0x3FF;
    // Processes start at level 0x280 and higher levels are asked earlier, so 0x3FF comes before
    // them. The result is ignored: on failure only the order is lost.
    SetProcessShutdownParameters(kFirstApplicationShutdownLevel, 0);
    win32::Win32Kernel kernel;
    win32::Win32WindowManager windows;
    win32::Win32MessageBoxes boxes;
    win32::Win32HookLibrary hookLibrary;
    win32::Win32Files files;
    win32::Win32NotificationArea trayArea;
    win32::Win32CodePage codePage;
    win32::Win32Mixer mixer;
    win32::Win32Shell shell;
    win32::Win32Registry registry;
    win32::Win32StartupLinks startupLinks;
    win32::Win32KeyState keys;
    win32::Win32FileDialogs dialogs;
    win32::Win32HiddenRecordFile hiddenRecord;
    win32::Win32NotificationIcon notificationIcon;
    win32::Win32HotkeyRegistration hotkeys;
    win32::Win32WindowShowEvents showEvents;
    // After everything its work uses, so that it ends first.
    win32::Win32BackgroundWorker worker;
    win32::Win32Clock clock;
    win32::Win32Tickers tickers;
    // Filled by position, so the order here must match Platform's, not the declarations above:
    // notificationIcon, hotkeys and showEvents are declared before worker but passed after
    // tickers.
    Platform platform{kernel, windows, boxes,    hookLibrary,      files,   trayArea,  codePage,
                      mixer,  shell,   registry, startupLinks,     keys,    dialogs,   hiddenRecord,
                      worker, clock,   tickers,  notificationIcon, hotkeys, showEvents};

    TForm1 form(platform);
    // Uses the same notificationIcon object that platform carries.
    win32::MainWindowHost host(instance, notificationIcon);
    return Project1(platform, host, form);
}
