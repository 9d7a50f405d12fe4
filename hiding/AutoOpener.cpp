#include "hiding/AutoOpener.h"

namespace hushpane {

void AutoOpener::OpenAfterHide(const Settings& settings, const TextBox& Edit1, const TextBox& Edit2,
                               WindowHandle owner) {
    if (settings.AutoOpen == 0) return;
    if (settings.AutoOpenKind == kOpenFile) {
        shell_.OpenDocument(owner, Edit1.Text());
    } else if (settings.AutoOpenKind == kOpenWebPage) {
        // Always prefixed, even when the user typed a scheme of their own.
        shell_.OpenDocument(owner, kWebAddressPrefix + Edit2.Text());
    }
}

}  // namespace hushpane
