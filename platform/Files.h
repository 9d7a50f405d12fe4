#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace hushpane {

// An open file, positioned and read or written in place; closed when destroyed.
class FileStream {
  public:
    virtual ~FileStream() = default;

    virtual void Seek(std::uint64_t position) = 0;
    // Both return the number of bytes actually moved.
    virtual std::size_t Read(void* bytes, std::size_t count) = 0;
    virtual std::size_t Write(const void* bytes, std::size_t count) = 0;
};

// Files and INI files. Paths are UTF-8 and reach Windows through the wide calls, so a folder
// outside the ANSI code page works; INI values are bytes in the ANSI code page.
class Files {
  public:
    virtual ~Files() = default;

    // True for an existing file; false for a missing path or a folder.
    virtual bool FileExists(const std::string& path) = 0;
    // Opens an existing file for reading and writing with no sharing; nullptr when it cannot
    // be opened. Never creates or truncates.
    virtual std::unique_ptr<FileStream> OpenExisting(const std::string& path) = 0;
    // The value of key in section, or defaultValue; at most bufferSize - 1 bytes of it.
    virtual std::string ReadIniString(const std::string& path, const std::string& section,
                                      const std::string& key, const std::string& defaultValue,
                                      std::size_t bufferSize) = 0;
    // False when the value could not be written.
    virtual bool WriteIniString(const std::string& path, const std::string& section,
                                const std::string& key, const std::string& value) = 0;
};

}  // namespace hushpane
