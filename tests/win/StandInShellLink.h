#pragma once

// A stand-in for the shell's link object, put in its place for the test's thread, so a test
// can see which COM steps the start-up link adapter takes, make one of them fail, and see
// that every interface is released before COM is uninitialised.

#include <windows.h>
// After windows.h, which they need.
#include <shlobj.h>
#include <shobjidl.h>

#include <string>
#include <vector>

#include "platform/win32/Utf.h"

namespace hushpane::stand_in {

using Calls = std::vector<std::string>;

// The one step that fails, if any; a failed step is logged with " failed".
enum class Step { None, CreateInstance, SetPath, SetWorkingDirectory, QueryFile, Save };

struct Script {
    Step failingStep = Step::None;
    Calls calls;

    // Logs call, with " failed" when step is the failing one; true when it succeeds.
    bool Attempt(Step step, const std::string& call) {
        const bool fails = step == failingStep;
        calls.push_back(fails ? call + " failed" : call);
        return !fails;
    }
};

// The link and its file interface are one object with two reference counts, so the log
// shows which of the two the caller released last ("Release IPersistFile").
class ShellLink {
  public:
    explicit ShellLink(Script& script) : script_(script) {}

    HRESULT QueryLink(REFIID iid, void** out) {
        if (iid == IID_IUnknown || iid == IID_IShellLinkW) {
            *out = &link_;
            link_.AddRef();
            return S_OK;
        }
        if (iid == IID_IPersistFile) {
            if (!script_.Attempt(Step::QueryFile, "QueryInterface IPersistFile")) {
                *out = nullptr;
                return E_NOINTERFACE;
            }
            *out = &file_;
            file_.AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }

  private:
    // count is one interface's; the object goes when neither is held any more.
    void Released(ULONG& count, const char* name) {
        if (--count != 0) return;
        script_.calls.push_back(std::string("Release ") + name);
        if (linkCount_ == 0 && fileCount_ == 0) delete this;
    }

    class Link : public IShellLinkW {
      public:
        explicit Link(ShellLink& object) : object_(object) {}

        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
            return object_.QueryLink(iid, out);
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return ++object_.linkCount_; }
        ULONG STDMETHODCALLTYPE Release() override {
            const ULONG left = object_.linkCount_ - 1;
            object_.Released(object_.linkCount_, "IShellLinkW");
            return left;
        }
        HRESULT STDMETHODCALLTYPE SetPath(LPCWSTR file) override {
            return Attempt(Step::SetPath, "SetPath ", file);
        }
        HRESULT STDMETHODCALLTYPE SetWorkingDirectory(LPCWSTR folder) override {
            return Attempt(Step::SetWorkingDirectory, "SetWorkingDirectory ", folder);
        }
        // Anything else the adapter might set shows in the log.
        HRESULT STDMETHODCALLTYPE GetPath(LPWSTR, int, WIN32_FIND_DATAW*, DWORD) override {
            return Other("GetPath");
        }
        HRESULT STDMETHODCALLTYPE GetIDList(PIDLIST_ABSOLUTE*) override {
            return Other("GetIDList");
        }
        HRESULT STDMETHODCALLTYPE SetIDList(PCIDLIST_ABSOLUTE) override {
            return Other("SetIDList");
        }
        HRESULT STDMETHODCALLTYPE GetDescription(LPWSTR, int) override {
            return Other("GetDescription");
        }
        HRESULT STDMETHODCALLTYPE SetDescription(LPCWSTR) override {
            return Other("SetDescription");
        }
        HRESULT STDMETHODCALLTYPE GetWorkingDirectory(LPWSTR, int) override {
            return Other("GetWorkingDirectory");
        }
        HRESULT STDMETHODCALLTYPE GetArguments(LPWSTR, int) override {
            return Other("GetArguments");
        }
        HRESULT STDMETHODCALLTYPE SetArguments(LPCWSTR) override { return Other("SetArguments"); }
        HRESULT STDMETHODCALLTYPE GetHotkey(WORD*) override { return Other("GetHotkey"); }
        HRESULT STDMETHODCALLTYPE SetHotkey(WORD) override { return Other("SetHotkey"); }
        HRESULT STDMETHODCALLTYPE GetShowCmd(int*) override { return Other("GetShowCmd"); }
        HRESULT STDMETHODCALLTYPE SetShowCmd(int) override { return Other("SetShowCmd"); }
        HRESULT STDMETHODCALLTYPE GetIconLocation(LPWSTR, int, int*) override {
            return Other("GetIconLocation");
        }
        HRESULT STDMETHODCALLTYPE SetIconLocation(LPCWSTR, int) override {
            return Other("SetIconLocation");
        }
        HRESULT STDMETHODCALLTYPE SetRelativePath(LPCWSTR, DWORD) override {
            return Other("SetRelativePath");
        }
        HRESULT STDMETHODCALLTYPE Resolve(HWND, DWORD) override { return Other("Resolve"); }

      private:
        HRESULT Attempt(Step step, const char* call, LPCWSTR text) {
            return object_.script_.Attempt(step, call + win32::Narrow(text)) ? S_OK : E_FAIL;
        }
        HRESULT Other(const char* call) {
            object_.script_.calls.push_back(call);
            return E_NOTIMPL;
        }

        ShellLink& object_;
    };

    class File : public IPersistFile {
      public:
        explicit File(ShellLink& object) : object_(object) {}

        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
            return object_.QueryLink(iid, out);
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return ++object_.fileCount_; }
        ULONG STDMETHODCALLTYPE Release() override {
            const ULONG left = object_.fileCount_ - 1;
            object_.Released(object_.fileCount_, "IPersistFile");
            return left;
        }
        HRESULT STDMETHODCALLTYPE Save(LPCOLESTR path, BOOL remember) override {
            const std::string call = std::string(remember ? "SaveAndAdopt " : "Save ");
            return object_.script_.Attempt(Step::Save, call + win32::Narrow(path)) ? S_OK : E_FAIL;
        }
        HRESULT STDMETHODCALLTYPE GetClassID(CLSID* id) override {
            *id = CLSID_ShellLink;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE IsDirty() override { return S_OK; }
        HRESULT STDMETHODCALLTYPE Load(LPCOLESTR, DWORD) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

      private:
        ShellLink& object_;
    };

    Script& script_;
    ULONG linkCount_ = 0;
    ULONG fileCount_ = 0;
    Link link_{*this};
    File file_{*this};
};

// A COM object that lives on the test's stack, past its registration, so references to it own
// nothing.
template <typename Interface, const IID& kInterfaceId>
class OnStack : public Interface {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == kInterfaceId) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

// Makes stand-ins for whoever asks this thread's apartment for a shell link.
class Factory : public OnStack<IClassFactory, IID_IClassFactory> {
  public:
    explicit Factory(Script& script) : script_(script) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        if (!script_.Attempt(Step::CreateInstance, "CoCreateInstance ShellLink")) return E_FAIL;
        auto* object = new ShellLink(script_);
        const HRESULT result = object->QueryLink(iid, out);
        if (FAILED(result)) delete object;
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

  private:
    Script& script_;
};

// Logs this thread's COM initialisations and uninitialisations into the script.
class InitializeSpy : public OnStack<IInitializeSpy, IID_IInitializeSpy> {
  public:
    explicit InitializeSpy(Script& script) : script_(script) {}

    HRESULT STDMETHODCALLTYPE PreInitialize(DWORD, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostInitialize(HRESULT result, DWORD, DWORD) override {
        script_.calls.push_back(SUCCEEDED(result) ? "CoInitialize" : "CoInitialize failed");
        return result;
    }
    HRESULT STDMETHODCALLTYPE PreUninitialize(DWORD) override {
        script_.calls.push_back("CoUninitialize");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PostUninitialize(DWORD) override { return S_OK; }

  private:
    Script& script_;
};

// For its lifetime, the stand-in answers this thread's requests for a shell link and the
// spy logs COM's initialisations. The thread stays in COM meanwhile, as registering needs.
class Installation {
  public:
    explicit Installation(Script& script) : factory_(script), spy_(script) {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        registered_ = SUCCEEDED(CoRegisterClassObject(
            CLSID_ShellLink, &factory_, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_));
        spying_ = SUCCEEDED(CoRegisterInitializeSpy(&spy_, &spyCookie_));
    }
    ~Installation() {
        if (spying_) CoRevokeInitializeSpy(spyCookie_);
        if (registered_) CoRevokeClassObject(registration_);
        CoUninitialize();
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    bool Working() const { return registered_ && spying_; }

  private:
    Factory factory_;
    InitializeSpy spy_;
    DWORD registration_ = 0;
    ULARGE_INTEGER spyCookie_ = {};
    bool registered_ = false;
    bool spying_ = false;
};

}  // namespace hushpane::stand_in
