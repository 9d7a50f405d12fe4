#pragma once

#include "platform/HookLibrary.h"

namespace hushpane {

// Binds the main window to the input-hook library and releases it again.
class HookBinding {
  public:
    enum class Result { Bound, LibraryMissing, ExportMissing, HooksRefused };

    explicit HookBinding(HookLibrary& library) : library_(library) {}

    // Loads the library, resolves its export and asks it to report to window. A library
    // without the export, or whose hooks the system refused, is released again before
    // returning.
    Result Bind(WindowHandle window);
    // Tells the library to stop and releases it; only after a successful Bind.
    void Unbind();

  private:
    HookLibrary& library_;
    bool bound_ = false;
};

}  // namespace hushpane
