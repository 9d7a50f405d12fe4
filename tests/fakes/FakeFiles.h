#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/Files.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// A disk held in memory: files as bytes, folders, read-only files and files some other
// program holds open without sharing. INI files are ordinary files of text here, read and
// rewritten the way the profile functions of Windows treat them, so a test can arrange a
// config.ini as text and read back what was saved. Paths are compared exactly.
class FakeFiles : public Files {
  public:
    explicit FakeFiles(CallLog& log) : log_(log) {}

    void AddFile(const std::string& path, std::string bytes);
    void AddFolder(const std::string& path);
    void SetReadOnly(const std::string& path);
    // As if another program had the file open without sharing, until released.
    void HoldOpenElsewhere(const std::string& path, bool held);

    // The file's bytes; nothing for a missing path or a folder.
    std::optional<std::string> Contents(const std::string& path) const;
    bool IsOpen(const std::string& path) const;

    bool FileExists(const std::string& path) override;
    std::unique_ptr<FileStream> OpenExisting(const std::string& path) override;
    std::string ReadIniString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t bufferSize) override;
    bool WriteIniString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) override;

    struct File {
        std::string bytes;
        bool readOnly = false;
        bool heldElsewhere = false;
        int openStreams = 0;
    };

  private:
    File* FindFile(const std::string& path);
    // The file as a program asking for exclusive access finds it; nullptr when it cannot.
    File* FileFreeForUse(const std::string& path);
    // Every open is exclusive, so a file open anywhere cannot be opened again.
    static bool IsInUse(const File& file);

    CallLog& log_;
    std::map<std::string, File> files_;
    std::set<std::string> folders_;
};

}  // namespace hushpane::fake
