#pragma once

#include "game/control/help/HelpPointers.h"
#include "game/control/help/UserHelp.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

namespace tavrenn {

class DisplayObject;
class IsoBuilding;
class IsoMapEntity;

/// The tutorial. It leads the player through the numbered steps of the help file and points at what
/// is to be tapped; a target that cannot be found stops it. It lies idle until a step is shown.
class UserHelpController : public EventDispatcher {
public:
    explicit UserHelpController(SingleKey) {}
    static UserHelpController& instance() { return single<UserHelpController>(); }

    // The helps.

    /// Downloads the help file and adds its helps.
    void loadHelpFile();
    /// Adds the helps of a file, in place of any with their ids, and sends `Event::COMPLETE`.
    void addHelps(const Xml& file);
    void initOneHelp(const Xml& element);
    const std::map<int, UserHelp>& userHelps() const { return _userHelps; }
    /// Null when there is none.
    const UserHelp* getUserHelpById(int helpId) const;

    // The steps.

    /// Runs the step's actions, up to the first name that is none, and records it.
    void showStepHelp(int stepId);
    void doNextStep();
    void stop();
    /// Takes up the step that `stop` ended, and goes on from it.
    void onFinishedCurrentStep();
    /// Queues the reward window.
    static void openRewardSolider();
    /// Starts the quests, and tells the server that the step is behind the player.
    static void doTrigerQuest(int stepId);
    /// Begins with the step that the player has reached: a new player's first, or else the quests.
    void onEcho(int stepId);

    /// Selects a step without showing it.
    void setCurrentStep(int stepId);
    /// Changes the step alone, and leaves the help as it is.
    void setCurrentStep(std::optional<UserHelpStep> step) { _currentStep = std::move(step); }
    /// Nothing while the tutorial is idle.
    const std::optional<UserHelpStep>& currentStep() const { return _currentStep; }
    /// The help that was selected last, or null.
    const UserHelp* currentHelp() const { return _currentHelp; }
    /// One of `userHelps`, or null.
    void setCurrentHelp(const UserHelp* help) { _currentHelp = help; }
    bool inHelpingForNewUser() const { return _inHelpingForNewUser; }
    void setInHelpingForNewUser(bool helping) { _inHelpingForNewUser = helping; }

    // What the player does. Each goes on to the next step if the current one was waiting for it.

    /// These two stop the tutorial if it was waiting for something else.
    void onPlaceObject(IsoMapEntity& entity);
    void onProduce(const std::string& petId);
    void onBuildObject(IsoMapEntity& entity);
    void onIsoMapEntityClick(const std::string& name);
    void helpAttack();
    void onClickNpcDialgogConfirmButton() { doNextStep(); }
    void onClickExpelConfirmButton();
    /// Only makes the entity the one that is pointed at.
    void onClcikObject(IsoMapEntity& entity);

    // The pointers. A target is a cell ("tile_12_20"), a map object ("building:220001",
    // "garbage:600001") or the name under which a control is registered with the HUD.

    /// Draws a step's `cursor`, and last a pointer at `actionItem` unless that is "0". For a
    /// "movemap" step it shows the player round the map instead.
    void initCursor(std::string_view cursor, const std::string& actionItem);

    /// These replace the pointers on the screen. The first says whether the target was found.
    bool getCursorTarget(const std::string& target, bool isActionItem = false,
                         PointerSide side = PointerSide::Above, Point offset = {});
    void showhelpCursor(const DisplayObject* object, PointerSide side, bool withMask = false,
                        double autoHideMillis = 0);
    /// In the object's own parent, so that it moves with it. Only above or to the left.
    void showhelpCursorInSelf(const DisplayObject* object, PointerSide side);
    /// At a control of the HUD, from the side that suits it, with and without the mask.
    void showMaskCusor(const std::string& name);
    void showCusor(const std::string& name);

    /// These add a pointer, and show the mask.
    void showBuildingCursor(const std::string& itemId);
    void showNPCCursor(const std::string& itemId);
    void showTraingCursor(const std::string& name);

    void showHelpMaskForDis(const DisplayObject& object);
    /// Shows nothing: it takes the pointers and the mask away.
    void showSelectTraingCursor() { removePointers(); }
    HelpPointers& pointers() { return _pointers; }

private:
    /// False when there is no action of that name.
    bool runAction(std::string_view name, const std::string& item);
    void recordCurrentStep() const;
    bool isStepOfKind(std::string_view kind) const;
    bool stepMentions(std::string_view item) const;
    /// Makes the entity the one that is pointed at, and says whether the step waits for that deed.
    bool noteDeed(std::string_view kind, IsoMapEntity& entity);

    void removePointers();
    void tourTheMap();
    void pointAtCell(std::string_view target);
    bool pointAtMapObject(std::string_view target);
    bool pointAtControl(const std::string& name, bool isActionItem, PointerSide side, Point offset);
    void pointAtFirst(const std::vector<Ref<IsoBuilding>>& buildings);
    /// Returns where the entity stands on the stage.
    Point pointAbove(const IsoMapEntity& entity);
    /// Stops the tutorial unless the object is on the stage, and says whether it is.
    bool requireOnStage(const DisplayObject* object);

    std::map<int, UserHelp> _userHelps;
    const UserHelp* _currentHelp = nullptr;
    std::optional<UserHelpStep> _currentStep;
    std::optional<UserHelpStep> _oldStep;
    /// Once set, every pointer at a map object goes to this one, until `stop`.
    Weak<IsoMapEntity> _isoMapObject;
    bool _inHelpingForNewUser = false;
    HelpPointers _pointers;
};

} // namespace tavrenn
