#pragma once

namespace hushpane {

// The actions one press runs, in the order the toggle controller calls them.
class ToggleActions {
  public:
    virtual ~ToggleActions() = default;

    virtual void SetWindowsHidden(bool hide) = 0;
    virtual void ToggleMute() = 0;
    virtual void HideTrayButtons() = 0;
    virtual void ShowTrayButtons() = 0;
    virtual void OpenAfterHide() = 0;
    // Puts back a volume a hide muted, whatever the mute option says by now.
    virtual void PutSavedVolumeBack() = 0;
};

}  // namespace hushpane
