#include <windows.h>

#include "app/Project1.h"
#include "app/win32/MainWindowHost.h"
#include "platform/win32/Win32HookLibrary.h"
#include "platform/win32/Win32Kernel.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32WindowManager.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    using namespace hushpane;
    win32::Win32Kernel kernel;
    win32::Win32WindowManager windows;
    win32::Win32MessageBoxes boxes;
    win32::Win32HookLibrary hookLibrary;
    Platform platform{kernel, windows, boxes, hookLibrary};

    TForm1 form(platform);
    win32::MainWindowHost host(instance);
    return Project1(platform, host, form);
}
