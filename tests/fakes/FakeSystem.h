#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/HookLibrary.h"
#include "platform/Kernel.h"
#include "platform/MessageBoxes.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

class FakeKernel : public Kernel {
  public:
    bool mutexExists = false;
    std::string executablePath = "C:\\Program Files\\Hushpane\\Hushpane.exe";
    // Empty: the current directory cannot be read.
    std::string currentDirectory = "C:\\Users\\Public\\Documents";

    bool CreateSingleInstanceMutex(const char* /*name*/) override {
        if (mutexExists) return false;
        mutexExists = true;
        return true;
    }
    std::string ExecutablePath() override { return executablePath; }
    std::string CurrentDirectory() override { return currentDirectory; }

    std::uint32_t processId = 700;
    // The processes running now, by id, with their start times; this one among them.
    std::map<std::uint32_t, std::uint64_t> running = {{700, 7000}};
    std::uint32_t CurrentProcessId() override { return processId; }
    std::optional<std::uint64_t> ProcessStartTime(std::uint32_t id) override {
        const auto process = running.find(id);
        if (process == running.end()) return std::nullopt;
        return process->second;
    }
};

class FakeMessageBoxes : public MessageBoxes {
  public:
    struct Box {
        std::string text;
        std::string caption;
        bool error;
    };
    explicit FakeMessageBoxes(CallLog& log) : log_(log) {}
    std::vector<Box> shown;
    // Runs while the box is open, as the box's own message loop would.
    std::function<void()> whileOpen;
    // Whether one of our boxes is in front: true while whileOpen runs.
    bool inFront = false;

    void ShowMessage(const std::string& text, const std::string& caption) override {
        Show({text, caption, false});
    }
    void ShowError(const std::string& text, const std::string& caption) override {
        Show({text, caption, true});
    }
    bool IsOwnBoxInFront() override { return inFront; }

  private:
    void Show(Box box) {
        log_.Add("box " + box.text);
        shown.push_back(std::move(box));
        const bool wasInFront = inFront;
        inFront = true;
        if (whileOpen) whileOpen();
        inFront = wasInFront;
    }
    CallLog& log_;
};

class FakeHookLibrary : public HookLibrary {
  public:
    explicit FakeHookLibrary(CallLog& log) : log_(log) {}
    bool libraryPresent = true;
    bool exportPresent = true;
    // Whether the system lets the library install its hooks.
    bool hooksAllowed = true;

    bool Load(const char* fileName) override {
        log_.Add(std::string("LoadLibrary ") + fileName);
        return libraryPresent;
    }
    bool ResolveExport(const char* exportName) override {
        log_.Add(std::string("GetProcAddress ") + exportName);
        return exportPresent;
    }
    bool SetHook(WindowHandle window, std::int32_t enable) override {
        log_.Add("SetHook " + std::to_string(window) + " " + std::to_string(enable));
        return enable == 0 || hooksAllowed;
    }
    void Free() override { log_.Add("FreeLibrary"); }

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
