#pragma once

#include "platform/HookLibrary.h"
#include "platform/Kernel.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Every Windows facility the program uses, handed to the logic as one bundle: the Win32
// adapters in the program, the fakes in the native tests.
struct Platform {
    Kernel& kernel;
    WindowManager& windows;
    MessageBoxes& boxes;
    HookLibrary& hookLibrary;
};

}  // namespace hushpane
