/*
 * Creates shell links over COM, and finds, checks and deletes the files they are saved to. A
 * caller first takes the session from InitializeCom, then a link from CreateShellLink, sets its
 * target and folder, and asks it for the file object that saves it. Links and file objects must go
 * before the session does.
 */
#include "platform/win32/Win32ShortcutWriter.h"

#include <windows.h>
// After windows.h, which they need.
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {
namespace {

class Win32ComSession : public ComSession {
  private:
    // COM stays initialised on the creating thread while this object lives.
    ComApartment apartment_;
};

class Win32ShortcutFile : public ShortcutFile {
  public:
    ComPtr<IPersistFile> file;

    bool Save(const std::string& path) override {
        // FALSE: a copy saved to path; the object, released straight after, need not adopt it.
        return SUCCEEDED(file->Save(Widen(path).c_str(), FALSE));
    }
};

class Win32ShellLink : public ShellLink {
  public:
    ComPtr<IShellLinkW> link;

    bool SetPath(const std::string& target) override {
        return SUCCEEDED(link->SetPath(Widen(target).c_str()));
    }
    bool SetWorkingDirectory(const std::string& folder) override {
        return SUCCEEDED(link->SetWorkingDirectory(Widen(folder).c_str()));
    }
    std::unique_ptr<ShortcutFile> QueryShortcutFile() override {
        auto file = std::make_unique<Win32ShortcutFile>();
        // Both interfaces belong to one COM object, so Save writes what was set on the link.
        if (FAILED(link->QueryInterface(IID_IPersistFile, file->file.put_void()))) {
            return nullptr;
        }
        return file;
    }
};

}  // namespace

std::unique_ptr<ComSession> Win32ShortcutWriter::InitializeCom() {
    return std::make_unique<Win32ComSession>();
}

std::unique_ptr<ShellLink> Win32ShortcutWriter::CreateShellLink() {
    auto link = std::make_unique<Win32ShellLink>();
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link->link.put_void()))) {
        return nullptr;
    }
    return link;
}

std::string Win32ShortcutWriter::SystemStartupFolder() {
    wchar_t folder[MAX_PATH] = {};
    // SUCCEEDED would also let through S_FALSE, the answer for a folder that does not exist.
    if (SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) {
        return {};
    }
    return Narrow(folder);
}

bool Win32ShortcutWriter::ShortcutExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    // A directory of that name does not count, nor does a path whose attributes cannot be read.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void Win32ShortcutWriter::DeleteShortcut(const std::string& path) {
    DeleteFileW(Widen(path).c_str());
}

}  // namespace hushpane::win32
