/*
 * Pins down the text that FormatHiddenRecord writes and ParseHiddenRecord reads: a header, a run
 * line, lines for windows, buttons, icons and the volume, then an end line. Tests send a record
 * through both functions and compare, or hand the parser text of their own. Damage to the frame
 * must make the parse give nothing, while a bad line inside an intact frame costs just that line.
 * The writer is held to the same line rules as the reader.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hiding/HiddenRecord.h"

namespace hushpane {
namespace {

// Picks several values near the ends of their ranges, so a cut or a lost sign shows up in a round
// trip. Each call builds a new record, which lets a test alter its own and compare it with a fresh
// one.
HiddenRecord FullRecord() {
    HiddenRecord record;
    record.runProcessId = 4242;
    record.runStartTime = 133000000000000000ULL;
    // The signed cast comes first so that a 64-bit build extends the sign: 0x80000040 becomes
    // 0xFFFFFFFF80000040. Going through a 32-bit unsigned type would leave the upper half zero.
    const auto high = static_cast<WindowHandle>(static_cast<std::intptr_t>(INT32_MIN + 0x40));
    record.windows = {{0x10010, 77, "Notepad"}, {high, 78, "Class With Spaces"}};
    record.shellProcessId = 900;
    record.buttons = {101, -5, INT32_MIN};
    // An icon of a taskbar that draws them itself, by its window, and one by its GUID.
    RecordedTrayIcon byWindow;
    byWindow.window = {0x40040, 81, "Chat Window"};
    byWindow.uid = 7;
    RecordedTrayIcon byGuid;
    byGuid.guid = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
    byGuid.executable = "C:\\Program Files\\Chat App\\chat.exe";
    record.icons = {byWindow, byGuid};
    record.savedVolume = 65535;
    return record;
}

TEST(HiddenRecordTest, ReadsBackExactlyWhatWasWritten) {
    const HiddenRecord record = FullRecord();
    const std::string text = FormatHiddenRecord(record);
    EXPECT_EQ(ParseHiddenRecord(text), record);
    // 17 characters and a newline make 18. A round trip alone would pass with any header the two
    // functions agree on.
    EXPECT_EQ(text.substr(0, 18), "Hushpane hidden 1\n");

    HiddenRecord empty;
    empty.runProcessId = 1;
    EXPECT_EQ(ParseHiddenRecord(FormatHiddenRecord(empty)), empty);

    // A reader that kept the carriage return would find it at the end of a class name.
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ParseHiddenRecord(crlf), record) << "a record saved again by a Windows editor";
}

TEST(HiddenRecordTest, WritesAWindowAsItsHandles32BitsAndReadsItBackLikeLongToHandle) {
    struct Case {
        WindowHandle handle;
        const char* text;
    };
    // 2147483648 is the first value with bit 31 set, where a 64-bit handle must come back with its
    // upper half all ones; a 4-byte handle has no upper half to fill.
    const bool wide = sizeof(WindowHandle) == 8;
    const Case cases[] = {
        {0x10010, "65552"},
        {0x7FFFFFFF, "2147483647"},
        {wide ? static_cast<WindowHandle>(0xFFFFFFFF80000000ULL) : 0x80000000u, "2147483648"},
        {wide ? static_cast<WindowHandle>(0xFFFFFFFFFFFFFFFEULL) : 0xFFFFFFFEu, "4294967294"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HiddenRecord record;
        record.runProcessId = 1;
        record.windows = {{c.handle, 2, "X"}};
        const std::string text = FormatHiddenRecord(record);
        EXPECT_NE(text.find(std::string("\nwindow ") + c.text + " 2 X\n"), std::string::npos);
        const std::optional<HiddenRecord> read = ParseHiddenRecord(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->windows.at(0).handle, c.handle);
    }
}

TEST(HiddenRecordTest, TrustsNothingButAWholeRecordInItsOwnForm) {
    // The last line is "end" and its newline, 4 characters: taking off 4 drops the line, taking
    // off 1 drops just the newline, and that too must make the record unreadable.
    const std::string whole = FormatHiddenRecord(FullRecord());
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut before its end line", whole.substr(0, whole.size() - 4)},
        {"cut inside its end line", whole.substr(0, whole.size() - 1)},
        {"something after the end", whole + "window 1 2 X\n"},
        {"another version", "Hushpane hidden 2\nrun 1 2\nend\n"},
        {"no run line", "Hushpane hidden 1\nend\n"},
        {"run without start time", "Hushpane hidden 1\nrun 1\nend\n"},
        {"garbage", std::string("\x01\xFF\xFEzz\n", 6)},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ParseHiddenRecord(text).has_value());
    }
}

TEST(HiddenRecordTest, PassesOverALineItCannotReadAndKeepsTheRest) {
    // Between a line of each kind that reads: the bad line goes, the good ones stay.
    const std::string before = "Hushpane hidden 1\nrun 1 2\nwindow 16 2 Notepad\nbutton 1 7\n";
    const std::string after = "volume 5\nend\n";
    // What the good lines amount to: 16 is 0x10, and the 7 that closes the button line becomes the
    // shell's process id. "button 2 8" below is well formed, but its 8 does not match that 7.
    HiddenRecord good;
    good.runProcessId = 1;
    good.runStartTime = 2;
    good.windows = {{0x10, 2, "Notepad"}};
    good.shellProcessId = 7;
    good.buttons = {1};
    good.savedVolume = 5;
    const std::pair<const char*, std::string> cases[] = {
        {"window without class", "window 17 2\n"},
        {"window without class, with its space", "window 17 2 \n"},
        {"window handle 0", "window 0 2 X\n"},
        {"window handle not a number", "window 1x 2 X\n"},
        {"handle beyond 32 bits", "window 4294967296 2 X\n"},
        {"negative handle", "window -5 2 X\n"},
        {"no handle", "window  2 X\n"},
        {"handle after two spaces", "window  12 2 X\n"},
        {"negative process", "window 17 -2 X\n"},
        {"a button of another shell", "button 2 8\n"},
        {"button with more", "button 2 7 x\n"},
        {"icon without class", "icon 17 2 3\n"},
        {"icon without number", "icon 17 2 X\n"},
        {"icon handle 0", "icon 0 2 3 X\n"},
        {"GUID icon without executable", "guidicon {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}\n"},
        {"volume 0", "volume 0\n"},
        {"unknown line", "mouse 5\n"},
        {"empty line", "\n"},
        {"garbage", std::string("\x01\xFF\xFEzz\n", 6)},
    };
    for (const auto& [name, line] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParseHiddenRecord(before + line + after), good);
    }
    const std::string secondVolume = before + "volume 5\nvolume 6\nend\n";
    EXPECT_EQ(ParseHiddenRecord(secondVolume), good) << "the first volume is the one kept";
}

TEST(HiddenRecordTest, NeverWritesALineTheReaderWouldPassOver) {
    HiddenRecord record = FullRecord();
    const std::vector<RecordedWindow> readable = record.windows;
    // Destroyed while the hide listed it; a class no line can carry.
    record.windows.insert(record.windows.begin() + 1, {0x20020, 79, ""});
    // Written as it is, this would split into a readable window of class Two and a stray line.
    record.windows.push_back({0x30030, 80, "Two\nLines"});
    const std::string text = FormatHiddenRecord(record);
    // 131104 is 0x20020. The text itself is searched because the reader would drop a bad line
    // anyway and so hide that it was written.
    EXPECT_EQ(text.find("\nwindow 131104 "), std::string::npos);
    EXPECT_EQ(text.find("Two"), std::string::npos);
    const std::optional<HiddenRecord> read = ParseHiddenRecord(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->windows, readable);

    // The same for the icons: one whose window went while listed, and a path no line can carry.
    RecordedTrayIcon classless;
    classless.window = {0x50050, 82, ""};
    RecordedTrayIcon badPath;
    badPath.guid = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F0}";
    badPath.executable = "C:\\a\rb.exe";
    record.icons.push_back(classless);
    record.icons.push_back(badPath);
    const std::optional<HiddenRecord> icons = ParseHiddenRecord(FormatHiddenRecord(record));
    ASSERT_TRUE(icons.has_value());
    // Compared with a fresh record, as this one's icons now include the two bad ones.
    EXPECT_EQ(icons->icons, FullRecord().icons);
}

}  // namespace
}  // namespace hushpane
