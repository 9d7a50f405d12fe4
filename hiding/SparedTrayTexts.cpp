#include "hiding/SparedTrayTexts.h"

namespace hushpane {
namespace {

// The volume control ("音量") and the network connection ("本地连接", local area connection)
// stay, so a user can still see sound and network state on a cleared screen. Their tooltips
// are matched as GBK bytes: the program was made for Chinese Windows (code page 936). Under
// another code page the tooltips convert to other bytes and every button goes.
constexpr std::string_view kVolumePrefix = "\xD2\xF4\xC1\xBF";
constexpr std::string_view kNetworkPrefix = "\xB1\xBE\xB5\xD8\xC1\xAC\xBD\xD3";

}  // namespace

bool IsSparedTrayText(std::string_view ansiText) {
    return ansiText.starts_with(kVolumePrefix) || ansiText.starts_with(kNetworkPrefix);
}

}  // namespace hushpane
