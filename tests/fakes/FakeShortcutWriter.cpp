/*
 * Imitates creating a shortcut through COM, with saved shortcuts held in a map by path instead of
 * on disk. The calls run from a session to a link, then to the link's file interface, which saves
 * what was set on the link. Steps that can fail go through one routine that logs the call and
 * compares it with the step the test chose to fail. Destructors log as well, so a test can check
 * that interfaces are released before COM is shut down.
 */
#include "tests/fakes/FakeShortcutWriter.h"

#include <utility>

namespace hushpane::fake {
namespace {

class FakeComSession : public ComSession {
  public:
    explicit FakeComSession(CallLog& log) : log_(log) { log_.Add("CoInitialize"); }
    ~FakeComSession() override { log_.Add("CoUninitialize"); }

  private:
    CallLog& log_;
};

// Shared by a link and its file interface, which in COM are one object.
using LinkContents = FakeShortcutWriter::Shortcut;

class FakeShortcutFile : public ShortcutFile {
  public:
    FakeShortcutFile(FakeShortcutWriter& writer, std::shared_ptr<LinkContents> contents)
        : writer_(writer), contents_(std::move(contents)) {}
    ~FakeShortcutFile() override { writer_.log().Add("Release IPersistFile"); }

    bool Save(const std::string& path) override {
        if (!writer_.Attempt(FakeShortcutWriter::Step::Save, "Save " + path)) return false;
        // Stores a copy, so later changes to the link reach the saved shortcut only through
        // another Save.
        writer_.files[path] = *contents_;
        return true;
    }

  private:
    FakeShortcutWriter& writer_;
    std::shared_ptr<LinkContents> contents_;
};

class FakeShellLink : public ShellLink {
  public:
    explicit FakeShellLink(FakeShortcutWriter& writer) : writer_(writer) {}
    // Logs the release of the link alone; a file interface obtained from it can live on and still
    // save.
    ~FakeShellLink() override { writer_.log().Add("Release IShellLinkW"); }

    bool SetPath(const std::string& target) override {
        // A failed step leaves the contents as they were, so a test can tell which values were set
        // before the failure.
        if (!writer_.Attempt(FakeShortcutWriter::Step::SetPath, "SetPath " + target)) {
            return false;
        }
        contents_->target = target;
        return true;
    }
    bool SetWorkingDirectory(const std::string& folder) override {
        if (!writer_.Attempt(FakeShortcutWriter::Step::SetWorkingDirectory,
                             "SetWorkingDirectory " + folder)) {
            return false;
        }
        contents_->workingDirectory = folder;
        return true;
    }
    std::unique_ptr<ShortcutFile> QueryShortcutFile() override {
        if (!writer_.Attempt(FakeShortcutWriter::Step::QueryFile, "QueryInterface IPersistFile")) {
            return nullptr;
        }
        return std::make_unique<FakeShortcutFile>(writer_, contents_);
    }

  private:
    FakeShortcutWriter& writer_;
    // Shared ownership lets a path set after the file interface was queried still be part of what
    // that interface saves.
    std::shared_ptr<LinkContents> contents_ = std::make_shared<LinkContents>();
};

}  // namespace

std::unique_ptr<ComSession> FakeShortcutWriter::InitializeCom() {
    return std::make_unique<FakeComSession>(log_);
}

std::unique_ptr<ShellLink> FakeShortcutWriter::CreateShellLink() {
    if (!Attempt(Step::CreateShellLink, "CoCreateInstance ShellLink")) return nullptr;
    // The link refers back to this writer for its log, its failing step and its files, so the
    // writer must outlive it.
    return std::make_unique<FakeShellLink>(*this);
}

std::string FakeShortcutWriter::SystemStartupFolder() {
    log_.Add("SHGetFolderPath Startup");
    return systemStartupFolder;
}

bool FakeShortcutWriter::ShortcutExists(const std::string& path) {
    log_.Add("FileExists " + path);
    return files.count(path) != 0;
}

void FakeShortcutWriter::DeleteShortcut(const std::string& path) {
    log_.Add("DeleteFile " + path);
    // Deleting a path that holds no shortcut is logged and otherwise has no effect.
    files.erase(path);
}

bool FakeShortcutWriter::Attempt(Step step, const std::string& call) {
    // With failingStep at Save, a save logs "Save <path> failed" and returns false, while the
    // other steps log their plain call and succeed. The step fails each time it is tried, not just
    // the first.
    const bool fails = step == failingStep;
    log_.Add(fails ? call + " failed" : call);
    return !fails;
}

}  // namespace hushpane::fake
