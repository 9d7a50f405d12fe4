#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/fakes/FakeProcesses.h"

namespace hushpane::fake {

struct FakeTrayButton {
    std::int32_t command = 0;
    std::u16string text;
    bool hidden = false;
    // Faults a shell can show for one button.
    bool getButtonFails = false;  // TB_GETBUTTON answers 0
    bool recordCutShort = false;  // its record can be read only in part
    bool textUnmapped = false;    // iString points at no memory of the shell
    bool hideRefused = false;     // TB_HIDEBUTTON answers 0 and changes nothing
};

// The notification area's toolbar as the shell runs it: its button texts live in the shell's
// memory and TB_GETBUTTON writes TBBUTTON records there in the shell's own layout. Hand its
// Answer to the fake toolbar window.
class FakeTrayToolbar {
  public:
    FakeTrayToolbar(FakeProcessMemory& shell, std::vector<FakeTrayButton> buttons);

    std::vector<FakeTrayButton> buttons;
    // TB_GETBUTTON calls whose address was no buffer of the shell's own: the real shell would
    // have written its record into whatever lies there.
    int strayAddresses = 0;

    std::intptr_t Answer(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

    // False for an identifier no button has.
    bool IsHidden(std::int32_t command) const;
    // The commands of the hidden buttons, in toolbar order.
    std::vector<std::int32_t> HiddenCommands() const;

  private:
    FakeTrayButton* ButtonWith(std::int32_t command);
    std::intptr_t GetButton(std::uintptr_t index, std::uint64_t address);
    std::vector<std::uint8_t> Record(std::size_t index) const;

    FakeProcessMemory& shell_;
    std::vector<std::uint64_t> textAddresses_;
};

}  // namespace hushpane::fake
