/*
 * Runs the tutorial around one current step. Showing a step selects it, carries out its actions in
 * order and records it; the player's deeds are then compared with that step, and a match shows the
 * next number. Ending the tutorial moves the step to `_oldStep`, from which onFinishedCurrentStep
 * can go on. The helps have to be added before a step is shown, since a number that isn't found
 * ends the tutorial.
 */
#include "game/control/help/UserHelpController.h"

#include "game/business/quest/QuestCommands.h"
#include "game/quest/QuestManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/UnlockSoliderPopup.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "platform/value/Xml.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/net/NorvLoadItems.h"
#include "services/proxy/GameSession.h"
#include "services/so/GameShareObjectStorage.h"

namespace tavrenn {
namespace {

/// The help that guides a new player. Steps with these digits in their number are recorded.
constexpr int NEW_USER_HELP = 901;
// One below the help's first step, 90101. onEcho takes it as the sign of a new player.
constexpr int NEW_USER_START = 90100;
constexpr char STORED_STEP_KEY[] = "tutorial_stepid";

/// Given to an action that has no item. No XML can hold it, so it matches nothing.
constexpr char NO_ITEM[] = "\x01";

int stepAfter(int stepId) {
    // The sum is made as a double, so the largest int doesn't overflow.
    return toInt(stepId + 1.0);
}

} // namespace

void UserHelpController::loadHelpFile() {
    const auto file = make<NorvLoadXML>(GameSession::activeSession().help_url);
    // The listener holds a plain pointer, because a Ref to the file inside the file's own listener
    // would be a cycle that keeps it alive.
    file->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this,
                           [this, item = file.get()] { addHelps(*item->xml()); });
    NorvLoadService::getInstance().load(file);
}

void UserHelpController::addHelps(const Xml& file) {
    for (const Xml* element : file.childrenNamed("help")) {
        initOneHelp(*element);
    }
    dispatchEvent(Event::COMPLETE);
}

void UserHelpController::initOneHelp(const Xml& element) {
    const UserHelp help(element);
    // Replacing the value keeps the map's node, so a `_currentHelp` that points at this id stays
    // valid and sees the new steps.
    _userHelps.insert_or_assign(help.id(), help);
}

const UserHelp* UserHelpController::getUserHelpById(int helpId) const {
    const auto found = _userHelps.find(helpId);
    return found == _userHelps.end() ? nullptr : &found->second;
}

void UserHelpController::setCurrentStep(int stepId) {
    // Step 90104 belongs to help 901. An unknown step clears the current one, though its help may
    // still be selected.
    _currentHelp = getUserHelpById(UserHelp::helpIdOf(stepId));
    const UserHelpStep* step = _currentHelp ? _currentHelp->getStepById(stepId) : nullptr;
    // The step is copied, so it outlives a help that is replaced while the step is on.
    _currentStep = step ? std::optional(*step) : std::nullopt;
}

void UserHelpController::showStepHelp(int stepId) {
    setCurrentStep(stepId);
    if (!_currentStep) {
        stop();
        return;
    }
    AnalyticsManager::instance().reportEvent(
        EventActionDef::TUTORIAL_UPDATE, EventActionDef::TUTORIAL_UPDATE + std::to_string(stepId));

    const auto names = split(_currentStep->action_type, "&");
    auto items = split(_currentStep->action_item, "&");
    // Makes one item for each action: "showCusor&doTrigerQuest" with the item "x" pairs the second
    // action with NO_ITEM. Surplus items are dropped.
    items.resize(names.size(), NO_ITEM);
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!runAction(names[index], items[index])) {
            // Leaves without recording. Steps that wait for a deed end here, because "onclick",
            // "place" and "build" are not names of actions. Actions before the unknown name have
            // already run.
            return;
        }
    }
    // The actions may have stopped the tutorial, or moved it on.
    recordCurrentStep();
}

bool UserHelpController::runAction(std::string_view name, const std::string& item) {
    // Names bound to this are known but do nothing, so the step's later actions still run and it
    // is recorded. Without their entries the step would break off there.
    const auto nothing = [] {};
    const std::map<std::string_view, Callback> actions{
        {"openRewardSolider", openRewardSolider},
        {"getCursorTarget", [&] { getCursorTarget(item); }},
        {"showBuildingCursor", [&] { showBuildingCursor(item); }},
        {"showNPCCursor", [&] { showNPCCursor(item); }},
        {"showTraingCursor", [&] { showTraingCursor(item); }},
        {"showMaskCusor", [&] { showMaskCusor(item); }},
        {"showCusor", [&] { showCusor(item); }},
        {"showSelectTraingCursor", [&] { showSelectTraingCursor(); }},
        {"onProduce", [&] { onProduce(item); }},
        {"onIsoMapEntityClick", [&] { onIsoMapEntityClick(item); }},
        {"doTrigerQuest", [&] { doTrigerQuest(toInt(item)); }},
        {"starPve", nothing},
        {"showDialog", nothing},
        {"startProducePet", nothing},
        {"doSlectedTrainingPet", nothing},
        {"onStartProduce", nothing},
    };
    const auto action = actions.find(name);
    if (action == actions.end()) {
        return false;
    }
    action->second();
    return true;
}

void UserHelpController::recordCurrentStep() const {
    if (!_currentStep) {
        return;
    }
    const int stepId = _currentStep->id;
    if (contains(std::to_string(stepId), std::to_string(NEW_USER_HELP))) {
        GameShareObjectStorage::getInstance().add(STORED_STEP_KEY, stepId);
        make<UpdateUserTutorialCommand>(stepId)->execute();
    }
    // The quest command reports the number after this one: step 90110 is first reported as itself
    // above, and then as 90111.
    if (_currentStep->trigger_quest > 0 && _currentHelp) {
        doTrigerQuest(stepId);
    }
}

void UserHelpController::openRewardSolider() {
    PopupManager::instance().addPopup(make<UnlockSoliderPopup>());
}

void UserHelpController::doTrigerQuest(int stepId) {
    QuestManager::instance().start();
    make<UpdateUserTutorialCommand>(stepAfter(stepId))->execute();
}

void UserHelpController::doNextStep() {
    removePointers();
    if (!_currentStep) {
        return;
    }
    const int next = stepAfter(_currentStep->id);
    // Only the help is checked here. After a help's last step, say 90112, the number 90113 still
    // belongs to help 901, and it is showStepHelp that finds no step and stops.
    if (getUserHelpById(UserHelp::helpIdOf(next))) {
        showStepHelp(next);
    } else {
        stop();
    }
}

void UserHelpController::stop() {
    removePointers();
    // A second stop finds no current step and so leaves `_oldStep` intact for
    // onFinishedCurrentStep.
    if (_currentStep) {
        _oldStep = std::exchange(_currentStep, std::nullopt);
    }
    _isoMapObject.reset();
    _inHelpingForNewUser = false;
    // Gives input back to a HUD that was switched off, or the player would be left unable to use
    // it.
    if (GUI& hud = GUI::instance(); !hud.mouseEnabled()) {
        hud.setInteractive(true);
    }
}

void UserHelpController::onFinishedCurrentStep() {
    // Sets the step alone; its id is enough, as showing the next step selects the help anew. If no
    // step was ever stopped, doNextStep just clears the pointers.
    setCurrentStep(_oldStep);
    doNextStep();
}

void UserHelpController::onEcho(int stepId) {
    // Any other number, even one inside the help such as 90105, starts the quests and doesn't
    // resume the steps.
    if (stepId == NEW_USER_START) {
        _inHelpingForNewUser = true;
        showStepHelp(UserHelp::firstStepOf(NEW_USER_HELP));
    } else {
        QuestManager::instance().start();
    }
}

bool UserHelpController::isStepOfKind(std::string_view kind) const {
    return _currentStep && _currentStep->action_type == kind;
}

bool UserHelpController::stepMentions(std::string_view item) const {
    // A substring is enough, so the bare id "220001" is found in "building:220001".
    return _currentStep && contains(_currentStep->action_item, item);
}

bool UserHelpController::noteDeed(std::string_view kind, IsoMapEntity& entity) {
    // Comes before the test, so that a following step that points at a map object picks this very
    // entity.
    onClcikObject(entity);
    const auto* building = dynamic_cast<const IsoBuilding*>(&entity);
    return isStepOfKind(kind) && building && stepMentions(building->model()->itemid());
}

void UserHelpController::onClcikObject(IsoMapEntity& entity) {
    // Ignored while idle, so that no entity from before a run is pointed at during it.
    if (_currentStep) {
        _isoMapObject = weakOf(&entity);
    }
}

void UserHelpController::onPlaceObject(IsoMapEntity& entity) {
    if (noteDeed("place", entity)) {
        doNextStep();
    } else if (_currentStep) {
        // Placing something else ends the tutorial, whereas building something else, below, leaves
        // the step waiting.
        stop();
    }
}

void UserHelpController::onBuildObject(IsoMapEntity& entity) {
    if (noteDeed("build", entity)) {
        doNextStep();
    }
}

void UserHelpController::onProduce(const std::string& petId) {
    // Pet "5" is looked for as "ui_produce:5". With no current step the test fails too, and stop
    // then runs without touching `_oldStep`.
    if (isStepOfKind("onclick") && stepMentions("ui_produce:" + petId)) {
        doNextStep();
    } else {
        stop();
    }
}

void UserHelpController::onIsoMapEntityClick(const std::string& name) {
    // The kind of the step isn't compared, just its items.
    if (stepMentions(name)) {
        doNextStep();
    }
}

void UserHelpController::helpAttack() {
    if (_currentStep && _currentStep->action_item == "ui_fight_selectBattlePetPopup") {
        doNextStep();
    }
}

void UserHelpController::onClickExpelConfirmButton() {
    if (stepMentions("ui_NPCInvade_button_confirm")) {
        doNextStep();
    }
}

} // namespace tavrenn
