/*
 * Gathers the fakes into one object, so a test can set up and inspect each fake directly while the
 * code under test receives the same objects through platform. Fakes that take the log write to it
 * in the order of their calls, which lets a test check the sequence across several of them. The
 * order of the members matters, because they are built from top to bottom and destroyed in
 * reverse.
 */
#pragma once

#include "platform/Platform.h"
#include "tests/fakes/FakeBackgroundWorker.h"
#include "tests/fakes/FakeCodePage.h"
#include "tests/fakes/FakeFileDialogs.h"
#include "tests/fakes/FakeFiles.h"
#include "tests/fakes/FakeHiddenRecordFile.h"
#include "tests/fakes/FakeHookLibrary.h"
#include "tests/fakes/FakeHotkeyRegistration.h"
#include "tests/fakes/FakeKernel.h"
#include "tests/fakes/FakeKeyState.h"
#include "tests/fakes/FakeMessageBoxes.h"
#include "tests/fakes/FakeMixer.h"
#include "tests/fakes/FakeNotificationArea.h"
#include "tests/fakes/FakeNotificationIcon.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/fakes/FakeShell.h"
#include "tests/fakes/FakeStartupLinks.h"
#include "tests/fakes/FakeTime.h"
#include "tests/fakes/FakeWindowManager.h"
#include "tests/fakes/FakeWindowShowEvents.h"

namespace hushpane::fake {

// Every fake, sharing one call log, and the bundle the logic takes.
struct FakePlatform {
    // Comes first because the fakes below bind to it when built; it is also destroyed last, so a
    // fake may still log while it goes.
    CallLog log;
    FakeKernel kernel;
    FakeWindowManager windows{log};
    FakeMessageBoxes boxes{log};
    FakeHookLibrary hookLibrary{log};
    FakeFiles files{log};
    FakeNotificationArea trayArea{log};
    FakeCodePage codePage;
    FakeMixer mixer{log};
    FakeShell shell{log};
    FakeRegistry registry{log};
    FakeStartupLinks startupLinks{log};
    FakeKeyState keys;
    FakeFileDialogs dialogs;
    FakeHiddenRecordFile hiddenRecord{log};
    FakeBackgroundWorker worker;
    FakeClock clock;
    FakeTickers tickers;
    FakeNotificationIcon notificationIcon;
    FakeHotkeyRegistration hotkeys{log};
    FakeWindowShowEvents showEvents;
    // Comes after the fakes it is built from. The arguments are matched by position, so a new fake
    // must go where Platform expects it.
    Platform platform{kernel, windows, boxes,    hookLibrary,      files,   trayArea,  codePage,
                      mixer,  shell,   registry, startupLinks,     keys,    dialogs,   hiddenRecord,
                      worker, clock,   tickers,  notificationIcon, hotkeys, showEvents};
};

}  // namespace hushpane::fake
