#pragma once

#include "platform/Platform.h"
#include "platform/fake/FakeCodePage.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeHiddenRecordFile.h"
#include "platform/fake/FakeInput.h"
#include "platform/fake/FakeMixer.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeRegistry.h"
#include "platform/fake/FakeShell.h"
#include "platform/fake/FakeShortcutWriter.h"
#include "platform/fake/FakeSystem.h"
#include "platform/fake/FakeWindowManager.h"

namespace hushpane::fake {

// Every fake, sharing one call log, and the bundle the logic takes.
struct FakePlatform {
    CallLog log;
    FakeKernel kernel;
    FakeWindowManager windows{log};
    FakeMessageBoxes boxes{log};
    FakeHookLibrary hookLibrary{log};
    FakeFiles files{log};
    FakeProcesses processes{log};
    FakeCodePage codePage;
    FakeMixer mixer{log};
    FakeShell shell{log};
    FakeRegistry registry{log};
    FakeShortcutWriter shortcutWriter{log};
    FakeKeyState keys;
    FakeFileDialogs dialogs;
    FakeHiddenRecordFile hiddenRecord{log};
    Platform platform{kernel, windows, boxes,    hookLibrary,    files, processes, codePage,
                      mixer,  shell,   registry, shortcutWriter, keys,  dialogs,   hiddenRecord};
};

}  // namespace hushpane::fake
