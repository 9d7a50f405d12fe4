#include "harness/ShellShortcut.h"

#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace hushpane::e2e {
namespace {

constexpr wchar_t kShellFoldersKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr wchar_t kStartupValue[] = L"Startup";
// Long enough for any path Wine gives us; it has no MAX_PATH limit of its own.
constexpr DWORD kPathBufferLength = 32768;

// COM for this thread while the object lives, given back only if this object took it.
class ComApartment {
  public:
    ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (initialised_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool initialised() const { return initialised_; }

  private:
    bool initialised_;
};

// Holds one reference to a COM interface and releases it at the end.
template <typename Interface>
class ComReference {
  public:
    ComReference() = default;
    ~ComReference() {
        if (pointer_) pointer_->Release();
    }
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;

    Interface* operator->() const { return pointer_; }
    void** put() { return reinterpret_cast<void**>(&pointer_); }

  private:
    Interface* pointer_ = nullptr;
};

}  // namespace

std::optional<std::filesystem::path> StartupFolder() {
    std::wstring folder(kPathBufferLength, L'\0');
    DWORD size = kPathBufferLength * sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, kShellFoldersKey, kStartupValue, RRF_RT_REG_SZ, nullptr,
                     folder.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    folder.resize(folder.find(L'\0'));
    if (folder.empty()) return std::nullopt;
    return std::filesystem::path(folder);
}

std::optional<std::wstring> ShortcutTarget(const std::filesystem::path& shortcut) {
    // Declared first, so the interfaces are released before COM goes.
    const ComApartment apartment;
    if (!apartment.initialised()) return std::nullopt;
    ComReference<IShellLinkW> link;
    ComReference<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.put())) ||
        FAILED(file->Load(shortcut.c_str(), STGM_READ))) {
        return std::nullopt;
    }
    std::wstring target(kPathBufferLength, L'\0');
    if (link->GetPath(target.data(), static_cast<int>(target.size()), nullptr, 0) != S_OK) {
        return std::nullopt;
    }
    target.resize(target.find(L'\0'));
    return target;
}

}  // namespace hushpane::e2e
