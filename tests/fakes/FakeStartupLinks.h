#pragma once

#include <map>
#include <string>

#include "platform/StartupLinks.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// Link files held in memory by path; every call logged ("WriteShortcut <path>").
class FakeStartupLinks : public StartupLinks {
  public:
    explicit FakeStartupLinks(CallLog& log) : log_(log) {}

    struct Shortcut {
        std::string target;
        std::string workingDirectory;
        bool operator==(const Shortcut&) const = default;
    };
    std::map<std::string, Shortcut> files;
    // Empty: the shell reports no Startup folder.
    std::string shellStartupFolder;
    // The next writes fail and leave the files as they are.
    bool writeFails = false;

    std::string ShellStartupFolder() override {
        log_.Add("ShellStartupFolder");
        return shellStartupFolder;
    }
    bool WriteShortcut(const std::string& path, const std::string& target,
                       const std::string& workingDirectory) override {
        log_.Add("WriteShortcut " + path);
        if (writeFails) return false;
        files[path] = {target, workingDirectory};
        return true;
    }
    bool ShortcutExists(const std::string& path) override {
        log_.Add("ShortcutExists " + path);
        return files.count(path) != 0;
    }
    void DeleteShortcut(const std::string& path) override {
        log_.Add("DeleteShortcut " + path);
        files.erase(path);
    }

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
