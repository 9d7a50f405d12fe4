#pragma once

#include <cstdint>
#include <string>

#include "platform/Kernel.h"
#include "platform/Registry.h"
#include "platform/StartupLinks.h"

namespace hushpane {

// Start at logon, as a shortcut to the program in the current user's Startup folder.
class StartupShortcut {
  public:
    StartupShortcut(Registry& registry, StartupLinks& links, Kernel& kernel);

    // Writes the shortcut when checked and removes it when not. Returns the new AutoStart
    // value, 1 or 0, which follows the box whether or not the shortcut could be changed:
    // a failure is silent.
    std::uint8_t Update(bool checked);

  private:
    // Empty when neither the registry nor the shell knows the folder.
    std::string StartupFolder();
    void Write(const std::string& shortcutPath);
    void Remove(const std::string& shortcutPath);

    Registry& registry_;
    StartupLinks& links_;
    Kernel& kernel_;
};

}  // namespace hushpane
