/*
 * Converts text between UTF-8 and GBK bytes by way of single UTF-16 units, with one small table
 * serving both directions. AnsiFromUtf8 decodes to UTF-16 first and then looks each unit up;
 * Utf8FromAnsi searches the same table by its byte pairs, so a character in the table survives the
 * round trip. ASCII passes through unchanged.
 */
#include "tests/fakes/FakeCodePage.h"

#include <map>

namespace hushpane::fake {
namespace {

constexpr char16_t kLastAscii = 0x7F;
constexpr char kDefaultCharacter = '?';

// Handed out by reference, so the iterators from separate calls belong to one map and can be
// compared.
const std::map<char16_t, std::string>& GbkCharacters() {
    static const std::map<char16_t, std::string> characters = {
        {u'无', "\xCE\xDE"},
        {u'中', "\xD6\xD0"},
        {u'国', "\xB9\xFA"},
    };
    return characters;
}

std::string AnsiFromUtf16(const std::u16string& text) {
    std::string ansi;
    for (const char16_t character : text) {
        if (character <= kLastAscii) {
            ansi.push_back(static_cast<char>(character));
        } else if (const auto gbk = GbkCharacters().find(character); gbk != GbkCharacters().end()) {
            ansi += gbk->second;
        } else {
            ansi.push_back(kDefaultCharacter);
        }
    }
    return ansi;
}

}  // namespace

std::string FakeCodePage::AnsiFromUtf8(const std::string& text) {
    // Decodes the one-, two- and three-byte forms, which hold every character tests use.
    std::u16string utf16;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length and its low bits start the value. For E4 B8 AD that is 3
        // bytes and 4, then 0x138, then 0x4E2D.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        char16_t character = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        // The second condition stops a sequence cut off by the end of the text from being read
        // past it.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            character = static_cast<char16_t>((character << 6) |
                                              (static_cast<unsigned char>(text[i + k]) & 0x3F));
        }
        utf16.push_back(character);
        i += length;
    }
    return AnsiFromUtf16(utf16);
}

std::string FakeCodePage::Utf8FromAnsi(const std::string& text) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) <= kLastAscii) {
            utf8.push_back(text[i]);
            continue;
        }
        // The increment here and the loop's own one together step over both bytes. A lone last
        // byte gives a one-byte string, which matches no entry and becomes '?'.
        const std::string pair = text.substr(i++, 2);
        char16_t found = kDefaultCharacter;
        for (const auto& [character, gbk] : GbkCharacters()) {
            if (gbk == pair) found = character;
        }
        if (found <= kLastAscii) {
            utf8.push_back(static_cast<char>(found));
        } else {
            // The table's characters all lie above 0x7FF, so they need the three-byte form: 0x4E2D
            // gives E4, B8, AD.
            utf8.push_back(static_cast<char>(0xE0 | (found >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((found >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (found & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace hushpane::fake
