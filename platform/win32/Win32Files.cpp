/*
 * Opens files as streams and reads and writes INI strings through the wide Windows calls. Paths
 * are widened from UTF-8, while INI sections, keys and values are widened from ANSI. A value read
 * back is narrowed to ANSI again and cut to the caller's buffer size.
 */
#include "platform/win32/Win32Files.h"

#include <windows.h>

#include <vector>

#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {
namespace {

// Owns the handle for the stream's lifetime. Read and Write both start at the handle's one file
// position, which Seek sets and each of them moves on.
class Win32FileStream : public FileStream {
  public:
    explicit Win32FileStream(HANDLE file) : file_(file) {}

    void Seek(std::uint64_t position) override {
        LARGE_INTEGER distance;
        distance.QuadPart = static_cast<LONGLONG>(position);
        SetFilePointerEx(file_.get(), distance, nullptr, FILE_BEGIN);
    }
    std::size_t Read(void* bytes, std::size_t count) override {
        DWORD moved = 0;
        // A failed read returns 0, just as the end of the file does.
        if (!ReadFile(file_.get(), bytes, static_cast<DWORD>(count), &moved, nullptr)) return 0;
        return moved;
    }
    std::size_t Write(const void* bytes, std::size_t count) override {
        DWORD moved = 0;
        if (!WriteFile(file_.get(), bytes, static_cast<DWORD>(count), &moved, nullptr)) return 0;
        return moved;
    }

  private:
    UniqueHandle file_;
};

// At most limit bytes of ANSI text, never ending between the two bytes of one character.
std::string CutAnsi(const std::string& ansi, std::size_t limit) {
    std::size_t kept = 0;
    while (kept < ansi.size()) {
        // IsDBCSLeadByte goes by the system's ANSI code page, the one NarrowToAnsi converts to. A
        // lead byte with nothing after it counts as a single byte, so next cannot pass the end.
        const bool doubleByte =
            IsDBCSLeadByte(static_cast<BYTE>(ansi[kept])) && kept + 1 < ansi.size();
        const std::size_t next = kept + (doubleByte ? 2 : 1);
        // With limit 2, a one-byte character followed by a two-byte one stops here at next = 3 and
        // keeps 1 byte.
        if (next > limit) break;
        kept = next;
    }
    return ansi.substr(0, kept);
}

}  // namespace

bool Win32Files::FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::unique_ptr<FileStream> Win32Files::OpenExisting(const std::string& path) {
    // Share mode 0 keeps the file to this stream: the open fails while another handle has it open
    // for reading or writing, and later opens fail until the stream goes.
    const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32FileStream>(file);
}

std::string Win32Files::ReadIniString(const std::string& path, const std::string& section,
                                      const std::string& key, const std::string& defaultValue,
                                      std::size_t bufferSize) {
    // bufferSize counts the terminating NUL, so 0 leaves room for nothing, and bufferSize - 1
    // below would wrap.
    if (bufferSize == 0) return {};
    // Every character takes at least one ANSI byte, so bufferSize - 1 characters are enough
    // for bufferSize - 1 bytes; the cut below keeps it to that many bytes.
    std::vector<wchar_t> buffer(bufferSize);
    const DWORD length = GetPrivateProfileStringW(
        WidenAnsi(section).c_str(), WidenAnsi(key).c_str(), WidenAnsi(defaultValue).c_str(),
        buffer.data(), static_cast<DWORD>(buffer.size()), Widen(path).c_str());
    // With bufferSize 4, three double-byte characters fit the wide buffer but make 6 ANSI bytes;
    // the limit of 3 keeps one character, 2 bytes.
    return CutAnsi(NarrowToAnsi(std::wstring(buffer.data(), length)), bufferSize - 1);
}

bool Win32Files::WriteIniString(const std::string& path, const std::string& section,
                                const std::string& key, const std::string& value) {
    return WritePrivateProfileStringW(WidenAnsi(section).c_str(), WidenAnsi(key).c_str(),
                                      WidenAnsi(value).c_str(), Widen(path).c_str()) != FALSE;
}

}  // namespace hushpane::win32
