#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hushpane::e2e {

// The whole file as it lies on disk, byte for byte, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// For failure messages: how the bytes read differ from those expected, in one line; a short
// file is shown whole with its control characters escaped, a long one by the differing bytes.
std::string DescribeDifferences(const std::optional<std::string>& actual,
                                const std::string& expected);

// Creates the file, or replaces what it held, with exactly these bytes; false if that failed.
bool CreateFileWithBytes(const std::filesystem::path& path, const std::string& bytes);

// The lines another program adds to the end of a file, counted from when this object was
// made: a test sees what its own steps caused, whatever earlier ones left in the file.
class AppendedLines {
  public:
    explicit AppendedLines(std::filesystem::path file);

    // Without their line ends. A last line whose end has not been written yet is left out,
    // since its writer may still be at it.
    std::vector<std::string> Read() const;

  private:
    std::filesystem::path file_;
    std::size_t start_;
};

// A fresh, empty folder under the temporary folder, removed with everything in it when the
// object goes away. Each run of the program under test gets its own, so no test sees files
// (settings, libraries) left by another.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool created() const { return created_; }

  private:
    std::filesystem::path path_;
    bool created_ = false;
};

// The line the script adds to its record each time it runs.
inline constexpr char kScriptRanLine[] = "ran";

// Writes a batch file that adds kScriptRanLine to record whenever it runs. Opened through the
// shell like any document, it leaves proof that it was opened, and how often. False if it
// could not be written.
bool WriteRecordingScript(const std::filesystem::path& script, const std::filesystem::path& record);

}  // namespace hushpane::e2e
