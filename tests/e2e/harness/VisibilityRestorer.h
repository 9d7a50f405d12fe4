#pragma once

#include <windows.h>

#include <vector>

namespace hushpane::e2e {

// Remembers the top-level windows on screen when it is made, and shows again those of them
// still hidden when it goes. A test whose program hides other programs' windows, Wine's own
// taskbar among them, and fails before showing them would otherwise leave the tests after it a
// desktop without them.
class VisibilityRestorer {
  public:
    VisibilityRestorer();
    ~VisibilityRestorer();
    VisibilityRestorer(const VisibilityRestorer&) = delete;
    VisibilityRestorer& operator=(const VisibilityRestorer&) = delete;

  private:
    std::vector<HWND> visible_;
};

}  // namespace hushpane::e2e
