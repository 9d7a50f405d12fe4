#pragma once

#include <objbase.h>
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <utility>

// Owners of what Windows hands out and expects back: each gives its object back exactly once,
// when it goes out of scope or is reset, and can be moved but not copied.
namespace hushpane::win32 {

// Owns one handle whose "none" value is null.
template <typename Handle, void (*Close)(Handle)>
class Owned {
  public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    ~Owned() { reset(); }

    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : handle_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    // Hands the handle over to whoever gives it back from now on.
    Handle release() { return std::exchange(handle_, nullptr); }

    void reset(Handle handle = nullptr) {
        if (handle_ != nullptr) Close(handle_);
        handle_ = handle;
    }

  private:
    Handle handle_ = nullptr;
};

namespace release {
inline void KernelHandle(HANDLE handle) {
    CloseHandle(handle);
}
inline void Module(HMODULE module) {
    FreeLibrary(module);
}
inline void RegistryKey(HKEY key) {
    RegCloseKey(key);
}
template <typename Object>
void GdiObject(Object object) {
    DeleteObject(object);
}
inline void MemoryDC(HDC dc) {
    DeleteDC(dc);
}
inline void Menu(HMENU menu) {
    DestroyMenu(menu);
}
inline void Icon(HICON icon) {
    DestroyIcon(icon);
}
inline void Hook(HHOOK hook) {
    UnhookWindowsHookEx(hook);
}
inline void WinEventHook(HWINEVENTHOOK hook) {
    UnhookWinEvent(hook);
}
inline void Mixer(HMIXER mixer) {
    mixerClose(mixer);
}
template <typename Pointer>
void LocalMemory(Pointer memory) {
    LocalFree(memory);
}
}  // namespace release

// CreateFile and a few others give INVALID_HANDLE_VALUE for none; the owner keeps null.
inline HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

using UniqueHandle = Owned<HANDLE, &release::KernelHandle>;
using UniqueModule = Owned<HMODULE, &release::Module>;
using UniqueWinEventHook = Owned<HWINEVENTHOOK, &release::WinEventHook>;
using UniqueRegistryKey = Owned<HKEY, &release::RegistryKey>;
// A font, brush, bitmap or region.
template <typename Object>
using UniqueGdiObject = Owned<Object, &release::GdiObject<Object>>;
// A device context made by CreateCompatibleDC.
using UniqueMemoryDC = Owned<HDC, &release::MemoryDC>;
using UniqueMenu = Owned<HMENU, &release::Menu>;
using UniqueIcon = Owned<HICON, &release::Icon>;
using UniqueHook = Owned<HHOOK, &release::Hook>;
// A mixer device opened by mixerOpen.
using UniqueMixer = Owned<HMIXER, &release::Mixer>;
// Memory a function allocated with LocalAlloc for the caller, such as CommandLineToArgvW's list.
template <typename Pointer>
using UniqueLocalMemory = Owned<Pointer, &release::LocalMemory<Pointer>>;

// A window's device context from GetDC, given back to that window.
class WindowDC {
  public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HWND window_;
    HDC dc_;
};

// COM initialised for this thread for the life of the object, and uninitialised only if this
// object's initialisation succeeded. options: more COINIT_ flags, beside the apartment's.
class ComApartment {
  public:
    explicit ComApartment(DWORD options = 0)
        : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | options))) {}
    ~ComApartment() {
        if (initialised_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    bool initialised_;
};

// One reference to a COM interface, released when it goes out of scope.
template <typename Interface>
class ComPtr {
  public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            pointer_ = std::exchange(other.pointer_, nullptr);
        }
        return *this;
    }

    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // For the functions that hand out a new reference.
    Interface** put() {
        Reset();
        return &pointer_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }
    void Reset() {
        if (pointer_) pointer_->Release();
        pointer_ = nullptr;
    }

  private:
    Interface* pointer_ = nullptr;
};

}  // namespace hushpane::win32
