#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ShortcutWriter.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// Shortcut files held in memory, and COM steps logged as the calls they stand for
// ("SetPath C:\a.exe", "Release IShellLinkW", "CoUninitialize"), so a test can see which
// steps ran and that every interface was released before COM was uninitialised.
class FakeShortcutWriter : public ShortcutWriter {
  public:
    explicit FakeShortcutWriter(CallLog& log) : log_(log) {}

    // The one COM step that fails, if any; a failed step is logged with " failed".
    enum class Step { None, CreateShellLink, SetPath, SetWorkingDirectory, QueryFile, Save };
    Step failingStep = Step::None;
    // Empty: the shell reports no Startup folder.
    std::string systemStartupFolder;

    struct Shortcut {
        std::string target;
        std::string workingDirectory;
        bool operator==(const Shortcut&) const = default;
    };
    // The shortcut files on disk, by path.
    std::map<std::string, Shortcut> files;

    std::unique_ptr<ComSession> InitializeCom() override;
    std::unique_ptr<ShellLink> CreateShellLink() override;
    std::string SystemStartupFolder() override;
    bool ShortcutExists(const std::string& path) override;
    void DeleteShortcut(const std::string& path) override;

    // Logs call, with " failed" when step is the failing one; true when it succeeds.
    bool Attempt(Step step, const std::string& call);
    CallLog& log() { return log_; }

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
