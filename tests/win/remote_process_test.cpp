// How the notification area's adapter reads the shell's memory: records and texts from the
// bytes that arrive, with this process's own memory standing in for the shell's.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/win32/RemoteProcess.h"
#include "platform/win32/TrayButtonRecord.h"
#include "platform/win32/TrayButtonText.h"
#include "platform/win32/Utf.h"

namespace hushpane {
namespace {

using win32::RemoteProcess;

// Our copy of this build's TBBUTTON layout against the SDK's.
constexpr const win32::TrayButtonLayout& kThisBuildsLayout =
    win32::kSelfIs64Bit ? win32::kTrayButtonLayout64 : win32::kTrayButtonLayout32;
// The tests below read real TBBUTTON objects through this layout, so a size or offset that differs
// from the SDK's stops the build instead of giving wrong fields.
static_assert(kThisBuildsLayout.size == sizeof(TBBUTTON));
static_assert(kThisBuildsLayout.commandOffset == offsetof(TBBUTTON, idCommand));
static_assert(kThisBuildsLayout.textAddressOffset == offsetof(TBBUTTON, iString));
static_assert(kThisBuildsLayout.textAddressSize == sizeof(TBBUTTON::iString));

constexpr UINT kChineseCodePage = 936;
// The first 64 KB of every Windows process are never mapped.
constexpr std::uint64_t kNeverMapped = 0x10;

// Goes through uintptr_t, which is unsigned, so a 32-bit pointer with its top bit set is widened
// with zeros and not with its sign.
std::uint64_t AddressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

// Uses the real OpenProcess on this process's own id, so reads take the same route as for another
// process while the tests know the bytes at the other end.
RemoteProcess OpenSelf() {
    std::optional<RemoteProcess> self = RemoteProcess::Open(&OpenProcess, GetCurrentProcessId());
    EXPECT_TRUE(self.has_value());
    return std::move(*self);
}

// Low byte first, as Windows keeps UTF-16 in memory: "QQR" becomes 51 00 51 00 52 00.
std::vector<std::uint8_t> Utf16Bytes(const std::u16string& text) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t character : text) {
        bytes.push_back(static_cast<std::uint8_t>(character & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(character >> 8));
    }
    return bytes;
}

struct LayoutCase {
    const char* name;
    // A reference, so each case uses the shared layout constant itself and not a copy.
    const win32::TrayButtonLayout& layout;
    std::vector<std::uint8_t> bytes;
    win32::TrayButtonRecord expected;
};

TEST(TrayButtonRecordTest, ReadsTheCommandAndTextAddressInTheShellsOwnLayout) {
    // Each record: iBitmap, idCommand, the two state bytes, padding to the pointer size,
    // dwData, iString; the fields left alone are filled so that reading one shows.
    const LayoutCase cases[] = {
        {"32-bit shell",
         win32::kTrayButtonLayout32,
         {0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0xFF, 0xFF, 0xFF, 0x04, 0x00,
          0xCC, 0xCC, 0xD1, 0xD2, 0xD3, 0xD4, 0x44, 0x33, 0x22, 0x11},
         {-5, 0x11223344}},
        {"64-bit shell",
         win32::kTrayButtonLayout64,
         {0xCC, 0xCC, 0xCC, 0xCC, 0x00, 0x00, 0x00, 0x80, 0x0C, 0x00, 0xCC,
          0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6,
          0xD7, 0xD8, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11},
         {INT32_MIN, 0x1122334455667788}},
    };
    // In both records the command is at offset 4: FB FF FF FF is 0xFFFFFFFB, or -5, and 00 00 00
    // 80 is INT32_MIN, so the sign has to survive. The text address is the last field, at offset
    // 16 of 20 bytes in the 32-bit record and at 24 of 32 in the 64-bit one.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bytes.size(), c.layout.size);
        EXPECT_EQ(win32::ParseTrayButtonRecord(c.bytes, c.layout), c.expected);
        // One byte short cuts into the text address, the last field. The command is still whole,
        // yet the record is refused rather than returned with half an address.
        const std::span<const std::uint8_t> cutShort(c.bytes.data(), c.bytes.size() - 1);
        EXPECT_EQ(win32::ParseTrayButtonRecord(cutShort, c.layout), std::nullopt)
            << "a record read in part";
    }
    // Compares addresses, so the function must return the shared constants and not equal copies.
    EXPECT_EQ(&win32::TrayButtonLayoutFor(true), &win32::kTrayButtonLayout64);
    EXPECT_EQ(&win32::TrayButtonLayoutFor(false), &win32::kTrayButtonLayout32);
}

TEST(TrayButtonRecordTest, ReadsARecordFromTheShellsMemoryOrNothing) {
    const RemoteProcess self = OpenSelf();
    TBBUTTON button{};
    button.idCommand = 42;
    // Expected back as a plain number. Nothing is stored at that address, so reading a record must
    // not follow it.
    button.iString = 0x1234;
    EXPECT_EQ(win32::ReadTrayButtonRecord(self, AddressOf(&button), kThisBuildsLayout),
              (win32::TrayButtonRecord{42, 0x1234}));
    EXPECT_EQ(win32::ReadTrayButtonRecord(self, kNeverMapped, kThisBuildsLayout), std::nullopt);
}

TEST(TrayButtonTextTest, ReadsOneBufferOfTextUpToItsFirstNul) {
    const RemoteProcess self = OpenSelf();
    // 200 characters are 400 bytes, more than the 255 the reader asks for, so a full read stays
    // inside the array.
    std::array<char16_t, 200> text{};
    // Eight characters: two Q, the NUL, "tail" and the literal's own closing NUL. The text after
    // the first NUL must not show in the result.
    std::copy_n(u"QQ\0tail", 8, text.begin());
    EXPECT_EQ(win32::ReadTrayButtonText(self, AddressOf(text.data())), L"QQ");
    // 255 bytes hold 127 whole characters; the rest of a longer text is never read.
    text.fill(u'x');
    EXPECT_EQ(win32::ReadTrayButtonText(self, AddressOf(text.data())), std::wstring(127, L'x'));
    // Memory that cannot be read gives an empty text here, where a record gives nullopt.
    EXPECT_EQ(win32::ReadTrayButtonText(self, kNeverMapped), L"");
}

TEST(TrayButtonTextTest, ATextReadInPartKeepsOnlyItsWholeCharacters) {
    const std::vector<std::uint8_t> bytes = Utf16Bytes(u"QQR");
    EXPECT_EQ(win32::TrayButtonTextFrom(bytes), L"QQR");
    // Five bytes are two characters and the low half of R, which is dropped rather than made into
    // a character. A single byte leaves no text at all.
    EXPECT_EQ(win32::TrayButtonTextFrom(std::span(bytes.data(), 5)), L"QQ");
    EXPECT_EQ(win32::TrayButtonTextFrom(std::span(bytes.data(), 1)), L"");
}

TEST(RemoteProcessTest, ReleasesWhatItReservedWhenTheProcessIsClosed) {
    std::optional<RemoteProcess> self = RemoteProcess::Open(&OpenProcess, GetCurrentProcessId());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->Is64Bit(), win32::kSelfIs64Bit);
    EXPECT_EQ(win32::kSelfIs64Bit, sizeof(void*) == 8);
    const std::uint64_t address = self->Reserve(32);
    ASSERT_NE(address, 0u);
    MEMORY_BASIC_INFORMATION region{};
    const auto pointer = reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
    // The process opened is this one, so VirtualQuery can look at the reserved address directly.
    ASSERT_NE(VirtualQuery(pointer, &region, sizeof(region)), 0u);
    // Reserve has to commit the pages as well: memory that is only reserved cannot be written.
    EXPECT_EQ(region.State, static_cast<DWORD>(MEM_COMMIT));

    self.reset();
    ASSERT_NE(VirtualQuery(pointer, &region, sizeof(region)), 0u);
    // MEM_FREE and not MEM_RESERVE: the address range itself is given back, not just its pages.
    EXPECT_EQ(region.State, static_cast<DWORD>(MEM_FREE));
}

TEST(RemoteProcessTest, MemoryLeftToAProcessStaysReservedAfterItsHandleCloses) {
    // If the query fails, the zeroed State is returned, which equals neither MEM_FREE nor
    // MEM_COMMIT, so the expectations below fail.
    const auto state = [](std::uint64_t address) {
        MEMORY_BASIC_INFORMATION info{};
        VirtualQuery(reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), &info,
                     sizeof(info));
        return info.State;
    };
    // Declared outside the blocks, since each block ends the RemoteProcess and the address is
    // examined after that.
    std::uint64_t address = 0;
    {
        RemoteProcess self = OpenSelf();
        address = self.Reserve(32);
    }
    EXPECT_EQ(state(address), static_cast<DWORD>(MEM_FREE)) << "released with the handle";
    {
        RemoteProcess self = OpenSelf();
        address = self.Reserve(32);
        // The only difference from the first block, so the different state below comes from this
        // call.
        self.LeaveReservedMemory();
    }
    EXPECT_EQ(state(address), static_cast<DWORD>(MEM_COMMIT)) << "left to the process";
    // Nobody else frees the block now. MEM_RELEASE requires a size of 0 and frees the whole
    // reservation.
    VirtualFree(reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), 0, MEM_RELEASE);
}

TEST(RemoteProcessTest, ReadsWhatIsThereAndNothingWhereNothingIsMapped) {
    // The zeros in the middle show that Read counts bytes and does not stop at a NUL as the text
    // reader does.
    const std::uint8_t text[] = {'Q', 0, 'Q', 0, 0, 0};
    const RemoteProcess self = OpenSelf();
    std::uint8_t bytes[sizeof(text)] = {};
    EXPECT_EQ(self.Read(AddressOf(text), bytes, sizeof(bytes)), sizeof(text));
    EXPECT_TRUE(std::equal(std::begin(text), std::end(text), bytes));
    EXPECT_EQ(self.Read(kNeverMapped, bytes, sizeof(bytes)), 0u);
}

TEST(RemoteProcessTest, OpensNoProcessThatDoesNotExist) {
    // OpenProcess fails for process id 0, and Open has to turn that into an empty optional.
    EXPECT_FALSE(RemoteProcess::Open(&OpenProcess, 0).has_value());
}

TEST(AnsiTextTest, ConvertsTooltipsToTheAnsiCodePage) {
    // The expected bytes below hold for code page 936 only, so the test is skipped under another
    // one.
    if (GetACP() != kChineseCodePage) GTEST_SKIP() << "needs the Chinese ANSI code page";
    // Each Chinese character becomes two bytes, while the space, digits and percent sign stay one
    // byte each.
    EXPECT_EQ(win32::NarrowToAnsi(L"音量 50%"), "\xD2\xF4\xC1\xBF 50%");
    EXPECT_EQ(win32::NarrowToAnsi(L"本地连接"), "\xB1\xBE\xB5\xD8\xC1\xAC\xBD\xD3");
    // This character has no place in code page 936, so a question mark stands for it and the
    // conversion does not fail.
    EXPECT_EQ(win32::NarrowToAnsi(L"\u266B"), "?");
    EXPECT_EQ(win32::NarrowToAnsi(L""), "");
}

}  // namespace
}  // namespace hushpane
