#include "hiding/AutoOpener.h"

namespace hushpane {

bool AutoOpener::OpenAfterHide(const Settings& settings, WindowHandle owner) {
    if (settings.AutoOpen == 0) return false;
    if (settings.AutoOpenKind == kOpenFile) {
        shell_.OpenDocument(owner, settings.AutoOpenFile);
        return true;
    }
    if (settings.AutoOpenKind == kOpenWebPage) {
        // Always prefixed, even when the user typed a scheme of their own.
        shell_.OpenDocument(owner, kWebAddressPrefix + settings.AutoOpenWebAddress);
        return true;
    }
    return false;
}

}  // namespace hushpane
