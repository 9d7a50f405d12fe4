#include "hooklib/HookThread.h"

#include <array>

#include "hooklib/HookProcs.h"

namespace hushpane::hooklib {

namespace {

// Posted to the hook thread (no window) to end its message loop.
constexpr UINT kStopMessage = WM_APP + 1;

// Lives on the starting thread's stack, which waits until `ready` is signalled; the hook thread
// must not touch it after that.
struct StartContext {
    HMODULE module = nullptr;
    HANDLE ready = nullptr;
    bool installed = false;
};

void RunHooks(StartContext& start) {
    MSG message{};
    // Creates this thread's message queue, so the stop message cannot be posted too early.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-postthreadmessagew
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    ResetInputState();

    const UniqueHook keyboard(
        SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardHookProc, start.module, 0));
    const UniqueHook mouse(SetWindowsHookExW(WH_MOUSE_LL, &MouseHookProc, start.module, 0));
    const bool installed = keyboard && mouse;
    start.installed = installed;
    SetEvent(start.ready);
    if (!installed) {
        return;
    }

    // The hook procedures are called from inside GetMessage.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == nullptr && message.message == kStopMessage) {
            break;
        }
    }
}  // the hooks come off here, before the thread lets go of the DLL

DWORD WINAPI HookThreadMain(void* parameter) {
    const HMODULE module = static_cast<StartContext*>(parameter)->module;
    RunHooks(*static_cast<StartContext*>(parameter));
    // The thread holds its own reference on the DLL (taken by Start) and drops it as its very
    // last act, so a FreeLibrary by the program can never unmap code this thread still runs.
    // https://learn.microsoft.com/en-us/windows/win32/api/libloaderapi/nf-libloaderapi-freelibraryandexitthread
    FreeLibraryAndExitThread(module, 0);
}

// Adds a reference to this DLL, for the hook thread to own.
UniqueModule PinThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<LPCWSTR>(&HookThreadMain), &module);
    return UniqueModule(module);
}

}  // namespace

bool HookThread::Start() {
    if (IsRunning()) {
        return true;
    }
    UniqueModule pin = PinThisModule();
    const UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!pin || !ready) {
        return false;
    }
    StartContext start{pin.get(), ready.get(), false};
    DWORD threadId = 0;
    UniqueHandle thread(CreateThread(nullptr, 0, &HookThreadMain, &start, 0, &threadId));
    if (!thread) {
        return false;
    }
    pin.release();  // now the thread's, released by FreeLibraryAndExitThread

    // Waiting on the thread too means a thread that dies before signalling cannot hang us.
    const std::array<HANDLE, 2> waits{ready.get(), thread.get()};
    WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, INFINITE);
    if (!start.installed) {
        WaitForSingleObject(thread.get(), INFINITE);
        return false;
    }
    thread_ = std::move(thread);
    threadId_ = threadId;
    return true;
}

bool HookThread::Stop() {
    if (!IsRunning()) {
        return true;
    }
    // The queue exists (made before Start returned) and nothing else posts to this thread, so
    // this only fails in ways we cannot recover from; the thread's DLL reference keeps that safe.
    if (!PostThreadMessageW(threadId_, kStopMessage, 0, 0)) {
        return false;
    }
    // Signalled only once the thread has fully exited, including its DLL_THREAD_DETACH call
    // into this DLL, so no code of ours is running when Stop returns.
    WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
    threadId_ = 0;
    return true;
}

}  // namespace hushpane::hooklib
