#pragma once

#include <windows.h>

#include "platform/controls/Layout.h"

namespace hushpane::win32 {

// The answer to a control's WM_CTLCOLOR* question: prepares its device context and returns the
// brush for its background. The brushes are the system's own, never to be deleted.
HBRUSH PrepareControlColours(controls::ControlKind kind, HDC dc);

}  // namespace hushpane::win32
