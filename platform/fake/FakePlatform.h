#pragma once

#include "platform/Platform.h"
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
    Platform platform{kernel, windows, boxes, hookLibrary};
};

}  // namespace hushpane::fake
