#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

#include <string>

namespace tavrenn {

class AbstractGamePlayerAssectObject;
class AbstractMoveCommand;
class PlayerBuilding;
class PlayerGarbage;
class PlayerProp;

/// The server wants the application started again. Dispatched by `UserActionManager`.
struct ReloadApplicationEvent : Event {
    static constexpr EventType<ReloadApplicationEvent> RELOAD_APPLICATION{
        "ReloadApplicationEvent.RELOAD_APPLICATION"};

    explicit ReloadApplicationEvent(std::string why)
        : Event(RELOAD_APPLICATION), reason(std::move(why)) {}

    std::string reason;
};

/// Tells the server of moved objects. The move of one that the server has not yet given a data id
/// is parked until it has.
class UserActionManager : public EventDispatcher {
public:
    explicit UserActionManager(SingleKey) {}
    static UserActionManager& getInstance() { return single<UserActionManager>(); }

    /// The building's view has been put down on `cell`. Does nothing in the map editor, which
    /// sends the whole layout when it ends.
    void moveBuilding(const Ref<PlayerBuilding>& building, GridPoint cell);
    /// These two models already hold their new cell.
    void moveProp(const Ref<PlayerProp>& prop);
    void moveGarbage(const Ref<PlayerGarbage>& garbage);

private:
    struct ParkedMove {
        Weak<AbstractGamePlayerAssectObject> target;
        Ref<AbstractMoveCommand> command;
    };

    void sendOrPark(const Ref<AbstractGamePlayerAssectObject>& target,
                    Ref<AbstractMoveCommand> command);
    void addDelayAction(ParkedMove move);
    void checkDelayCommad();

    std::vector<ParkedMove> _parkedMoves;
};

} // namespace tavrenn
