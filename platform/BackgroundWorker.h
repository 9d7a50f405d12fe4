#pragma once

#include <functional>

namespace hushpane {

// A thread of the program's own for work that may wait on another program, so that the
// user-interface thread never does.
class BackgroundWorker {
  public:
    virtual ~BackgroundWorker() = default;

    // Runs work on that thread once the work given before it has ended, then done on the
    // user-interface thread, from whichever of our message loops is running. The dones run in
    // the order their work was given.
    virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
    // Waits until every work given so far, and any a done gives meanwhile, has ended and runs
    // the dones still due. Only for the close, when no loop is left to run them.
    virtual void Finish() = 0;
};

}  // namespace hushpane
