/*
 * Keeps the files in a map and hands out streams that work directly on the stored bytes. Opens and
 * INI calls share one rule of exclusive use: a file held elsewhere or with a live stream is
 * refused. A stream counts itself in when built and out when destroyed, so destroying it is what
 * frees the file. INI calls pass the whole text through FindIniValue and WithIniValue. These
 * operations are logged before their outcome is known, while FileExists and the calls that arrange
 * or inspect the disk are not.
 */
#include "tests/fakes/FakeFiles.h"

#include <algorithm>
#include <cstring>

#include "tests/fakes/FakeIniText.h"

namespace hushpane::fake {
namespace {

// An open file: reads and writes at its own position, and like a real file a write past
// the end lengthens the file, filling any gap with zeros.
class FakeFileStream : public FileStream {
  public:
    // Holds references to the log and the map's entry, so the stream must go before the FakeFiles
    // it came from. Adding other files meanwhile does no harm, since std::map does not move its
    // entries.
    FakeFileStream(CallLog& log, std::string path, FakeFiles::File& file)
        : log_(log), path_(std::move(path)), file_(file) {
        ++file_.openStreams;
    }
    ~FakeFileStream() override {
        --file_.openStreams;
        log_.Add("Close " + path_);
    }
    // A copy would lower openStreams a second time for a single raise.
    FakeFileStream(const FakeFileStream&) = delete;
    FakeFileStream& operator=(const FakeFileStream&) = delete;

    void Seek(std::uint64_t position) override {
        log_.Add("Seek " + std::to_string(position));
        position_ = position;
    }
    std::size_t Read(void* bytes, std::size_t count) override {
        log_.Add("Read " + std::to_string(count));
        const std::string& content = file_.bytes;
        // Besides reporting the end of the file, this keeps the subtraction below from wrapping
        // when a seek went past the end. With 10 bytes, a read of 4 at position 8 moves 2.
        if (position_ >= content.size()) return 0;
        const std::size_t moved = std::min<std::size_t>(count, content.size() - position_);
        std::memcpy(bytes, content.data() + position_, moved);
        position_ += moved;
        return moved;
    }
    std::size_t Write(const void* bytes, std::size_t count) override {
        log_.Add("Write " + std::to_string(count));
        std::string& content = file_.bytes;
        // Only ever lengthens: writing 2 bytes at position 6 of a 4-byte file makes it 8 long with
        // bytes 4 and 5 zero, while a write in the middle keeps the tail.
        if (content.size() < position_ + count) content.resize(position_ + count, '\0');
        std::memcpy(content.data() + position_, bytes, count);
        position_ += count;
        return count;
    }

  private:
    CallLog& log_;
    std::string path_;
    FakeFiles::File& file_;
    std::uint64_t position_ = 0;
};

}  // namespace

// Replaces only the bytes when the path is already there; its read-only and held marks stay.
void FakeFiles::AddFile(const std::string& path, std::string bytes) {
    files_[path].bytes = std::move(bytes);
}

void FakeFiles::AddFolder(const std::string& path) {
    folders_.insert(path);
}

// The file must have been added before: at() throws for an unknown path instead of creating it.
void FakeFiles::SetReadOnly(const std::string& path) {
    files_.at(path).readOnly = true;
}

void FakeFiles::HoldOpenElsewhere(const std::string& path, bool held) {
    files_.at(path).heldElsewhere = held;
}

std::optional<std::string> FakeFiles::Contents(const std::string& path) const {
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    return found->second.bytes;
}

bool FakeFiles::IsOpen(const std::string& path) const {
    const auto found = files_.find(path);
    return found != files_.end() && found->second.openStreams > 0;
}

bool FakeFiles::FileExists(const std::string& path) {
    return FindFile(path) != nullptr;
}

std::unique_ptr<FileStream> FakeFiles::OpenExisting(const std::string& path) {
    log_.Add("OpenExisting " + path);
    File* file = FileFreeForUse(path);
    // The stream can write as well as read, so a read-only file is refused just as a missing or
    // busy one is.
    if (!file || file->readOnly) return nullptr;
    return std::make_unique<FakeFileStream>(log_, path, *file);
}

std::string FakeFiles::ReadIniString(const std::string& path, const std::string& section,
                                     const std::string& key, const std::string& defaultValue,
                                     std::size_t bufferSize) {
    log_.Add("ReadIniString " + section + " " + key);
    // Without this, bufferSize - 1 would wrap round and the whole value would come back.
    if (bufferSize == 0) return {};
    const File* file = FileFreeForUse(path);
    const auto value = file ? FindIniValue(file->bytes, section, key) : std::nullopt;
    // One place is kept for the terminating null, so a buffer of 5 yields at most 4 characters, of
    // the default too. A missing or busy file gives the default, like a missing key.
    return value.value_or(defaultValue).substr(0, bufferSize - 1);
}

bool FakeFiles::WriteIniString(const std::string& path, const std::string& section,
                               const std::string& key, const std::string& value) {
    log_.Add("WriteIniString " + section + " " + key + "=" + value);
    // Must come before the lookup below, which would otherwise create a file under the folder's
    // path.
    if (folders_.contains(path)) return false;
    // Created when missing, as the profile functions do.
    File& file = files_[path];
    if (IsInUse(file) || file.readOnly) return false;
    file.bytes = WithIniValue(file.bytes, section, key, value);
    return true;
}

FakeFiles::File* FakeFiles::FindFile(const std::string& path) {
    const auto found = files_.find(path);
    return found == files_.end() ? nullptr : &found->second;
}

FakeFiles::File* FakeFiles::FileFreeForUse(const std::string& path) {
    File* file = FindFile(path);
    return file && !IsInUse(*file) ? file : nullptr;
}

bool FakeFiles::IsInUse(const File& file) {
    return file.heldElsewhere || file.openStreams > 0;
}

}  // namespace hushpane::fake
