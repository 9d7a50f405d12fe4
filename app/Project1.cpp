#include "app/Project1.h"

#include "app/ApplicationTitle.h"
#include "app/Texts.h"

namespace hushpane {

int Project1(Platform& platform, ApplicationHost& host, TForm1& form) {
    if (!platform.kernel.CreateSingleInstanceMutex(kSingleInstanceMutexName)) {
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
