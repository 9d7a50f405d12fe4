#include "hiding/AutoOpener.h"

namespace hushpane {

void AutoOpener::OpenAfterHide(const Settings& settings, WindowHandle owner) {
    if (settings.AutoOpen == 0) return;
    if (settings.AutoOpenKind == kOpenFile) {
        shell_.OpenDocument(owner, settings.AutoOpenFile);
    } else if (settings.AutoOpenKind == kOpenWebPage) {
        // Always prefixed, even when the user typed a scheme of their own.
        shell_.OpenDocument(owner, kWebAddressPrefix + settings.AutoOpenWebAddress);
    }
}

}  // namespace hushpane
