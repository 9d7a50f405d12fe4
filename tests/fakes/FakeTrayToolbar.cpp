/*
 * Answers toolbar messages from a plain list of buttons. The constructor places each button's text
 * in the fake shell's memory; TB_GETBUTTON later writes a record there that points to that text,
 * so a caller has to fetch both from the shell. Texts and buttons are matched by index, so the
 * list must keep its size and order once built, while flags such as hidden may change between
 * messages.
 */
#include "tests/fakes/FakeTrayToolbar.h"

#include <algorithm>

#include "hiding/ToolbarMessages.h"

namespace hushpane::fake {
namespace {

// What TB_ISBUTTONHIDDEN answers for a hidden button: its TBSTATE_HIDDEN bit, not 1.
constexpr std::intptr_t kHiddenStateBit = 0x08;
constexpr std::uint8_t kEnabledStateBit = 0x04;
// Fields we leave alone are filled so that reading one by mistake shows.
constexpr std::uint8_t kFiller = 0xCC;
// Eight different bytes, so a wrong offset or width shows. A 32-bit record takes the low four, D8
// D7 D6 D5 in memory.
constexpr std::uint64_t kItemData = 0xD1D2D3D4D5D6D7D8;
// Below the first block of any fake process.
constexpr std::uint64_t kUnmappedAddress = 0x10;

// Lowest byte first: 0x0102 at size 4 gives 02 01 00 00. The range must already lie within bytes,
// which is not grown here.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value,
                     std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// "A" gives 41 00 00 00, and an empty text still gives the two bytes of its terminator.
std::vector<std::uint8_t> Utf16WithNul(const std::u16string& text) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t character : text + u'\0') {
        bytes.push_back(static_cast<std::uint8_t>(character & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(character >> 8));
    }
    return bytes;
}

}  // namespace

FakeTrayToolbar::FakeTrayToolbar(FakeProcessMemory& shell, std::vector<FakeTrayButton> buttons)
    : buttons(std::move(buttons)), shell_(shell) {
    // Without this-> the loop would walk the parameter of the same name, which has been moved
    // from.
    for (const FakeTrayButton& button : this->buttons) {
        textAddresses_.push_back(shell_.Place(Utf16WithNul(button.text)));
    }
}

std::intptr_t FakeTrayToolbar::Answer(std::uint32_t message, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
    // The toolbar reads identifiers and indexes as the int in wParam's low 32 bits.
    const auto command = static_cast<std::int32_t>(wParam);
    switch (message) {
        case tb::kButtonCount:
            return static_cast<std::intptr_t>(buttons.size());
        case tb::kGetButton:
            return GetButton(wParam, lParam);
        case tb::kIsButtonHidden: {
            const FakeTrayButton* button = ButtonWith(command);
            // -1 tells an unknown identifier from a shown button, which answers 0.
            if (!button) return -1;
            return button->hidden ? kHiddenStateBit : 0;
        }
        case tb::kHideButton: {
            FakeTrayButton* button = ButtonWith(command);
            if (!button || button->hideRefused) return 0;
            button->hidden = lParam != 0;
            return 1;
        }
        default:
            return 0;
    }
}

bool FakeTrayToolbar::IsHidden(std::int32_t command) const {
    return std::any_of(buttons.begin(), buttons.end(), [command](const FakeTrayButton& button) {
        return button.command == command && button.hidden;
    });
}

std::vector<std::int32_t> FakeTrayToolbar::HiddenCommands() const {
    std::vector<std::int32_t> hidden;
    for (const FakeTrayButton& button : buttons) {
        if (button.hidden) hidden.push_back(button.command);
    }
    return hidden;
}

// The first match wins. The pointer holds only until buttons grows or shrinks.
FakeTrayButton* FakeTrayToolbar::ButtonWith(std::int32_t command) {
    const auto button =
        std::find_if(buttons.begin(), buttons.end(),
                     [command](const FakeTrayButton& b) { return b.command == command; });
    return button == buttons.end() ? nullptr : &*button;
}

std::intptr_t FakeTrayToolbar::GetButton(std::uintptr_t index, std::uint64_t address) {
    // The index is unsigned and at full width, so a negative one fails here too.
    if (index >= buttons.size()) return 0;
    const std::vector<std::uint8_t> record = Record(index);
    // Checked before the button's own fault, so a stray address counts even for a button set to
    // fail.
    if (!shell_.IsReservedRange(address, record.size())) {
        ++strayAddresses;
        return 0;
    }
    if (buttons[index].getButtonFails) return 0;
    shell_.Write(address, record);
    // The whole record is written, then reads are limited to one byte less: 31 of 32, or 19 of 20.
    if (buttons[index].recordCutShort) shell_.LimitReads(address, record.size() - 1);
    return 1;
}

// TBBUTTON as the shell's bitness lays it out: iBitmap, idCommand, fsState, fsStyle, padding
// to the pointer size, dwData, iString.
std::vector<std::uint8_t> FakeTrayToolbar::Record(std::size_t index) const {
    const FakeTrayButton& button = buttons[index];
    const std::size_t pointerSize = shell_.is64Bit ? 8 : 4;
    // Ten bytes of fields, 6 or 2 of padding, then two pointers: 32 or 20 bytes. The padding keeps
    // the filler.
    std::vector<std::uint8_t> record(shell_.is64Bit ? 32 : 20, kFiller);
    const std::size_t dataOffset = shell_.is64Bit ? 16 : 12;
    PutLittleEndian(record, 0, index, 4);
    PutLittleEndian(record, 4, static_cast<std::uint32_t>(button.command), 4);
    // 0x0C for a hidden button, 0x04 for a shown one.
    record[8] = static_cast<std::uint8_t>(kEnabledStateBit | (button.hidden ? kHiddenStateBit : 0));
    record[9] = 0;
    PutLittleEndian(record, dataOffset, kItemData, pointerSize);
    const std::uint64_t text = button.textUnmapped ? kUnmappedAddress : textAddresses_[index];
    PutLittleEndian(record, dataOffset + pointerSize, text, pointerSize);
    return record;
}

}  // namespace hushpane::fake
