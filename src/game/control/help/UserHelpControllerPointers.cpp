/*
 * Finds where a target stands and puts an arrow and the mask there. getCursorTarget sorts targets
 * by their names into cells, map objects and controls of the HUD; the first two are converted from
 * map to stage coordinates, the controls into the game's. A map object or control that can't be
 * found stops the tutorial, so code that gets false back must not go on drawing. The entity
 * remembered by the step logic is shared here and takes precedence over a search by id.
 */
#include "game/Game.h"
#include "game/control/help/UserHelpController.h"
#include "game/util/TextUtils.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoPlayerGarbage.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

namespace tavrenn {
namespace {

using enum PointerSide;

/// In the help file, stands for no pointer and for no enforcement.
constexpr std::string_view NONE = "0";
/// The step that has a new player place a building.
constexpr int PLACING_STEP = 90104;
// Parks the mask out of view without taking it off its layer.
constexpr Point OFF_SCREEN{-100, -100};
constexpr double FADE_IN_SECONDS = 0.3;

constexpr GridPoint TOUR_START{24, 16};
constexpr GridPoint TOUR_END{32, 24};
// Applies to the second leg, from TOUR_START to TOUR_END; the first uses the default time of
// tweenScreenToGrid.
constexpr double TOUR_SECONDS = 2;

constexpr char CAMPAIGN_BUTTON[] = "ui_main_button_pve";

/// The controls that are not pointed at from above.
constexpr std::pair<std::string_view, PointerSide> CONTROL_SIDES[] = {
    {CAMPAIGN_BUTTON, Left},    {"questCloseBtn", Left},        {"equipmentCloseButton", Left},
    {"zhenfaCloseButon", Left}, {"strengthenCloseBtn", Left},   {"closeTrainingBtn", Left},
    {"quest_npc2", Right},      {"ui_main_dailyReward", Below},
};

PointerSide sideOfControl(std::string_view name) {
    for (const auto& [control, side] : CONTROL_SIDES) {
        if (control == name) {
            return side;
        }
    }
    return Above;
}

/// The side that a code of a step's `cursor` stands for.
PointerSide sideOfCode(std::string_view code) {
    if (code == "2") {
        return Left;
    }
    return code == "3" ? Below : Above;
}

struct CursorEntry {
    PointerSide side;
    std::string target;
};

// Splits at the first underscore, so later ones stay in the target: "2_ui_main_button_pve" gives
// Left and "ui_main_button_pve". Without an underscore the whole entry is the target, and all but
// its last character is the code. For an empty entry the length wraps round, which substr accepts,
// and the side is Above.
CursorEntry parseEntry(const std::string& entry) {
    const std::size_t cut = entry.find('_');
    if (cut == std::string::npos) {
        return {sideOfCode(entry.substr(0, entry.size() - 1)), entry};
    }
    return {sideOfCode(entry.substr(0, cut)), entry.substr(cut + 1)};
}

bool namesMapObject(std::string_view target) {
    return contains(target, "building") || contains(target, "prop") || contains(target, "garbage");
}

Ref<IsoMapEntity> findMapObject(std::string_view target) {
    const auto firstOf = [](const auto& views) -> Ref<IsoMapEntity> {
        return views.empty() ? nullptr : views.front();
    };
    // "garbage:600001" gives "600001"; a target without a colon is taken whole.
    const std::string itemId = split(target, ":").back();
    if (contains(target, "building")) {
        return firstOf(Game::map().getBuildingByItemId(itemId));
    }
    if (contains(target, "prop")) {
        return firstOf(GameMap::getPropByItemId(itemId));
    }
    // Garbage is what remains, so callers must first have checked the target with namesMapObject.
    return firstOf(Game::map().getGarbageByItemId(itemId));
}

Rect boundsInGame(const DisplayObject& object) {
    return object.getBounds(&Game::instance());
}

/// The middle of a side of a control that is drawn from its origin. Turned clockwise, the control
/// reaches left of its origin, and so does the point.
Point controlSideInGame(const DisplayObject& control, PointerSide side) {
    // Position and size are in the parent's coordinates, hence the conversion through the parent
    // below. The control must therefore have one, which pointAtControl ensures by checking the
    // stage first.
    const Rect extent{control.x(), control.y(), control.width(), control.height()};
    Point point = middleOfSide(extent, side);
    if (control.rotation() > 0) {
        // A turned control at x 200, 40 wide, has its upper middle at 220 before this and at 180
        // after.
        point.x -= control.width();
    }
    return Game::instance().globalToLocal(control.parent()->localToGlobal(point));
}

} // namespace

void UserHelpController::initCursor(std::string_view cursor, const std::string& actionItem) {
    _pointers.clearCursor();
    if (_currentStep && contains(_currentStep->action_type, "movemap")) {
        tourTheMap();
        return;
    }
    if (cursor == NONE) {
        return;
    }
    for (const std::string& entry : GameUtils::splitUnlessLeading(cursor, "|")) {
        const auto [side, target] = parseEntry(entry);
        // The action item's own entry is passed over, as it is left to the call after the loop,
        // which marks it as the action item.
        const bool isDrawnLast = _currentStep && target == _currentStep->action_item;
        if (!isDrawnLast && !getCursorTarget(target, false, side)) {
            // The tutorial has already been stopped by now; another arrow would outlast it.
            return;
        }
    }
    if (actionItem != NONE) {
        // The side comes from the first character of the whole cursor: "2_a|1_b" gives Left,
        // whichever entry names the action item.
        getCursorTarget(actionItem, true, sideOfCode(cursor.substr(0, 1)));
    }
}

void UserHelpController::tourTheMap() {
    const auto finish = weakCall(this, [this] {
        IsoStage& view = Game::isoStage();
        // Brings the view's own position into line with where the tweens left the map: a container
        // at x -300 means a current x of 300. It has to be done before the next step, which may
        // point at the map.
        view.setCurrentX(-view.mainContainer()->x());
        view.setCurrentY(-view.mainContainer()->y());
        Game::hideMask();
        doNextStep();
    });
    Game::showMask();
    // The second leg starts from the callback of the first, and `finish` runs after the second.
    Game::isoStage().tweenScreenToGrid(TOUR_START.gridX, TOUR_START.gridY, [finish] {
        Game::isoStage().tweenScreenToGrid(TOUR_END.gridX, TOUR_END.gridY, finish, TOUR_SECONDS);
    });
}

bool UserHelpController::getCursorTarget(const std::string& target, bool isActionItem,
                                         PointerSide side, Point offset) {
    _pointers.clearCursor();
    // Undoes what pointAtCell did for an earlier target.
    _pointers.helpMask().setMouseEnabled(true);
    // Tested first, so a name with "tile" anywhere in it is taken as a cell. A cell needs no
    // search and can't fail.
    if (contains(target, "tile")) {
        pointAtCell(target);
        return true;
    }
    return namesMapObject(target) ? pointAtMapObject(target)
                                  : pointAtControl(target, isActionItem, side, offset);
}

void UserHelpController::pointAtCell(std::string_view target) {
    // "tile_12_20" gives the cell 12, 20. Anything after a colon is cut off, and absent numbers
    // become empty fields, which keeps the indexes valid.
    auto fields = split(split(target, ":").front(), "_");
    fields.resize(3);
    const GridPoint cell{toInt(fields[1]), toInt(fields[2])};
    const Point corner = Map::screenToStage(Map::gridToScreen(cell));
    _pointers.add(Above, corner);
    _pointers.helpMask().setPosition(corner);
    _pointers.helpMask().setMouseEnabled(false);
    if (_currentStep && _currentStep->id == PLACING_STEP) {
        _pointers.markCell(cell);
    }
}

bool UserHelpController::pointAtMapObject(std::string_view target) {
    auto object = _isoMapObject.lock();
    // An entity that the player has just placed or clicked wins over the target's id, so of
    // several equal buildings the arrow marks that one. Once it is gone or disposed, the first
    // match is searched for and remembered.
    if (!object || object->isDisposed()) {
        object = findMapObject(target);
        _isoMapObject = object;
    }
    if (!object) {
        stop();
        return false;
    }
    _pointers.helpMask().setPosition(pointAbove(*object));
    // isStepOfKind is false without a current step, which is what allows `_currentStep` to be read
    // after it. With enforcement "0" just the arrow remains.
    if (isStepOfKind("onclick") && _currentStep->enforcement == NONE) {
        _pointers.hideHelpMask();
    }
    return true;
}

Point UserHelpController::pointAbove(const IsoMapEntity& entity) {
    const auto* building = dynamic_cast<const IsoBuilding*>(&entity);
    const Point foot = entity.screenPoint();
    const double height = building ? building->overlayHeight() : entity.height();
    // The height is taken off before the conversion, in the map's screen coordinates: a foot at
    // (100, 300) and a height of 80 put the tip at (100, 220). The caller gets the foot, for the
    // mask.
    _pointers.add(Above, Map::screenToStage(foot - Point{0, height}));
    return Map::screenToStage(foot);
}

bool UserHelpController::pointAtControl(const std::string& name, bool isActionItem,
                                        PointerSide side, Point offset) {
    if (contains(name, "ui_setting")) {
        // Done before the lookup, so that a control which this click brings up can be found.
        Game::UI().onSettingsClick();
    }
    const auto control = Game::UI().getChildWithName(name);
    if (!requireOnStage(control.get())) {
        return false;
    }
    _pointers.add(side, controlSideInGame(*control, side) + offset).show();
    // Unless the step waits for a click, the mask must not mark a spot for the action item.
    if (isActionItem && !isStepOfKind("onclick")) {
        _pointers.helpMask().setPosition(OFF_SCREEN);
    }
    return true;
}

void UserHelpController::showBuildingCursor(const std::string& itemId) {
    pointAtFirst(Game::map().getBuildingByItemId(itemId));
}

void UserHelpController::showNPCCursor(const std::string& itemId) {
    pointAtFirst(GameMap::getPropByItemId(itemId));
}

void UserHelpController::pointAtFirst(const std::vector<Ref<IsoBuilding>>& buildings) {
    // No such building stops the tutorial; of several, the first is marked.
    if (buildings.empty()) {
        stop();
    } else {
        _pointers.showMaskAt(pointAbove(*buildings.front()));
    }
}

void UserHelpController::showTraingCursor(const std::string& name) {
    const auto control = Game::UI().getChildWithName(name);
    if (requireOnStage(control.get())) {
        _pointers.add(Above, middleOfSide(boundsInGame(*control), Above)).show();
        showHelpMaskForDis(*control);
    }
}

void UserHelpController::showMaskCusor(const std::string& name) {
    // The Ref returned by the lookup lives until the whole call has ended, so the bare pointer
    // stays valid in it. A null one is dealt with by requireOnStage.
    showhelpCursor(Game::UI().getChildWithName(name).get(), sideOfControl(name), true);
}

void UserHelpController::showCusor(const std::string& name) {
    showhelpCursor(Game::UI().getChildWithName(name).get(), name == CAMPAIGN_BUTTON ? Left : Above);
}

void UserHelpController::showhelpCursor(const DisplayObject* object, PointerSide side,
                                        bool withMask, double autoHideMillis) {
    removePointers();
    if (!requireOnStage(object)) {
        return;
    }
    _pointers.add(side, middleOfSide(boundsInGame(*object), side))
        .show(FADE_IN_SECONDS, 0, autoHideMillis);
    if (withMask) {
        showHelpMaskForDis(*object);
    }
}

void UserHelpController::showhelpCursorInSelf(const DisplayObject* object, PointerSide side) {
    removePointers();
    // The stage is checked first, so an absent object stops the tutorial whatever the side. For
    // Right or Below, an object that is there gets no arrow, though the old pointers are gone.
    if (requireOnStage(object) && (side == Above || side == Left)) {
        Container* parent = object->parent();
        // The bounds are asked for in the parent's coordinates because the arrow becomes a child
        // of that parent.
        _pointers.add(side, middleOfSide(object->getBounds(parent), side), parent).show();
    }
}

void UserHelpController::showHelpMaskForDis(const DisplayObject& object) {
    _pointers.showMaskAt(boundsInGame(object).centre());
}

void UserHelpController::removePointers() {
    _pointers.clearCursor();
    _pointers.hideHelpMask();
}

bool UserHelpController::requireOnStage(const DisplayObject* object) {
    // A control that exists but isn't on the stage counts as not found.
    const bool isOnStage = object && object->stage();
    if (!isOnStage) {
        stop();
    }
    return isOnStage;
}

} // namespace tavrenn
