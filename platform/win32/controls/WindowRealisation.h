#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Layout.h"
#include "platform/win32/controls/Dpi.h"
#include "platform/win32/controls/Fonts.h"
#include "platform/win32/controls/PageContainer.h"
#include "platform/win32/controls/RealControl.h"
#include "platform/win32/controls/TabPages.h"

namespace hushpane::win32 {

// The real controls of a window, made from its layout, kept in step with their models in both
// directions: what code does to a model shows in the window, and what the user does in the
// window reaches the model, which raises the events the handlers expect.
//
// The layout's rules: a page's parent is its page control, and the n-th page of the layout is the
// model's n-th page; the window's page control is layout.pages. The controls on a group box are
// made children of the page (or window) the group box lies on, so that their notifications come
// here too. The controls of a parent are created in Tab order, which the dialog keys follow;
// where two overlap, the one listed later lies on top.
class WindowRealisation : private ControlMessageSink {
  public:
    // Creates the controls as children of window, which must outlive this object or be
    // destroyed first; the layout itself need not stay.
    WindowRealisation(HWND window, HINSTANCE instance, const controls::WindowLayout& layout);
    // Destroys the controls, if the window has not already taken them along, then the fonts.
    ~WindowRealisation() override;
    WindowRealisation(const WindowRealisation&) = delete;
    WindowRealisation& operator=(const WindowRealisation&) = delete;

    // From the window's procedure, before its own handling: the controls' notifications and
    // colours, the window's first showing, its activation (the focus returns to the control
    // that had it) and a change of resolution. True when handled, with the message's result.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // From the message loop, before TranslateMessage: Tab, Shift+Tab and the arrow keys move
    // between the controls as in a dialog. True when the message was consumed.
    bool TranslateNavigationKey(MSG& msg);

    // The real control of the layout's control of that name; null when there is none.
    HWND ControlWindow(std::string_view name) const;

  private:
    struct Realised {
        std::string name;
        std::unique_ptr<RealControl> control;
        Placement placement;
        // Its place in the layout's list.
        std::size_t listing;
    };

    void RealiseChildren(const controls::WindowLayout& layout, const char* parent, HWND container,
                         const std::vector<POINT>& groupOrigins);
    void RealisePageControl(const controls::WindowLayout& layout,
                            const controls::ControlLayout& pageControl, HWND container,
                            const std::vector<POINT>& groupOrigins);
    void RealiseControl(const controls::WindowLayout& layout,
                        const controls::ControlLayout& control, HWND container,
                        const std::vector<POINT>& groupOrigins);
    void Adopt(const controls::ControlLayout& control, std::size_t listing, HWND window,
               Placement placement);
    void ClipOverlaps() const;
    HFONT FontFor(controls::ControlKind kind) const;

    const Realised* Find(HWND window) const;
    bool Activate(WPARAM wParam);
    void ChangeDpi(UINT dpi, const RECT& suggested);
    void PlaceAll();

    HWND window_;
    HINSTANCE instance_;
    controls::FocusScope* focus_;
    controls::PageControl* pages_;
    UINT dpi_;
    std::wstring face_;
    ControlFonts fonts_;
    int nextId_;
    // Where the keyboard focus was when the window was last deactivated.
    HWND savedFocus_ = nullptr;
    bool detached_ = false;
    // The pages' windows, whose controls' notifications come here; the windows themselves are
    // destroyed with their real controls, which go first.
    std::vector<std::unique_ptr<PageContainer>> pageContainers_;
    // In creation order; destroyed in reverse, a page's controls before the page.
    std::vector<Realised> realised_;
    std::vector<std::unique_ptr<TabPages>> tabPages_;
};

}  // namespace hushpane::win32
