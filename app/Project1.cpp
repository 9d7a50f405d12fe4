#include "app/Project1.h"

#include "app/ApplicationTitle.h"
#include "app/Texts.h"

namespace hushpane {

int Project1(Platform& platform, ApplicationHost& host, TForm1& form) {
    if (!platform.kernel.CreateSingleInstanceMutex(kSingleInstanceMutexName)) {
        // While the screen is cleared the program's own icon is gone too, and starting it again
        // is what a user does who forgot the trigger. The screen coming back is the answer: a
        // box of ours would be another process's window, and its Esc a press of the trigger.
        if (host.AskRunningCopyToShow()) return -1;
        // The title is not set yet, so the box carries the framework's default caption.
        platform.boxes.ShowMessage(texts::kAlreadyRunning,
                                   DefaultApplicationTitle(platform.kernel.ExecutablePath()));
        return -1;
    }
    form.Handle = host.CreateMainWindow(form);
    if (const std::optional<int> exitCode = form.FormCreate()) return *exitCode;
    host.ShowMainWindow();
    host.RunMessageLoop();
    return 0;
}

}  // namespace hushpane
