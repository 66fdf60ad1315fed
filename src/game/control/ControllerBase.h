#pragma once

#include "services/events/EventManager.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

/// A mode of input that can be entered and left.
class IController {
public:
    virtual ~IController() = default;

    /// Takes up the situation that the event describes.
    virtual void enter(const Event& event) = 0;
    virtual void exit() = 0;
};

/// A controller that, on leaving, drops its listeners and disposes itself.
class ControllerBase : public EventManager, public IController, public IDisposable {
public:
    void exit() override {
        removeAllListeners();
        dispose();
    }
};

} // namespace tavrenn
