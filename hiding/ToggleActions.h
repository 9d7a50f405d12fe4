#pragma once

namespace hushpane {

// The actions one press runs, in the order the toggle controller calls them.
class ToggleActions {
  public:
    virtual ~ToggleActions() = default;

    virtual void SetWindowsHidden(bool hide) = 0;
    virtual void MuteVolume() = 0;
    virtual void HideTrayButtons() = 0;
    virtual void ShowTrayButtons() = 0;
    virtual void OpenAfterHide() = 0;
    // Puts back a volume a hide muted, whatever the mute option says by now; otherwise leaves
    // the volume alone.
    virtual void PutSavedVolumeBack() = 0;
    // The user pressed a key or a mouse button that is no press: from here on, what happens on
    // the screen is the user's doing.
    virtual void UserInput() = 0;
};

}  // namespace hushpane
