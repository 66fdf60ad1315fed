#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Scope.h"

#include <string>

namespace tavrenn {

class Container;
struct MouseEvent;

/// Turns clips that are already part of a window's skin into buttons.
class GameSkinButtonManager : public Object {
public:
    static GameSkinButtonManager& instance() { return single<GameSkinButtonManager>(); }

    /// Ignores null, and a clip that is registered already. A caption goes into the clip's child
    /// "ButtonText".
    void registerButton(const Ref<Container>& clip, std::string hoverLabel, Callback action,
                        std::string_view caption = {});
    void setHoverLabel(const Container& clip, std::string hoverLabel);
    void enabledButton(Container& clip, bool enabled);
    /// Disables the clip and forgets it.
    void removeRegisterBtutton(Container& clip);

private:
    struct Registration {
        Weak<Container> clip;
        std::string hoverLabel;
        Callback action;
    };

    Registration* find(const Container* clip);
    void listenTo(Container& clip, bool listens);
    void onClick(MouseEvent& event);

    std::vector<Registration> _registry;
};

} // namespace tavrenn
