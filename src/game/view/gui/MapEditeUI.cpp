/*
 * Runs a map editor in which the player picks a building from a list of cards, tries a spot and
 * confirms it. A tapped card calls addBuilding, which creates the building and hands it to the
 * placing controller, the mouse controller and the confirm tip. The tip then calls confirm, which
 * places it if the spot is allowed. _building links the two calls weakly, so the building may be
 * gone by then. endEdit collects what stands on the map into a MapEditCommand and returns to the
 * home state.
 */
#include "game/view/gui/MapEditeUI.h"

#include "game/GameLayers.h"
#include "game/business/battle/BattleCommands.h"
#include "game/control/GameController.h"
#include "game/control/PlacingBuildingController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"
#include "game/util/CCColors.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/shop/Purchases.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameMap.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "services/config/AppConfig.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {
namespace {

constexpr double STRIP_WIDTH = 130;
constexpr double LIST_MARGIN = 10;
constexpr double RADIUS = 10;
constexpr Rect CARD{0, 0, 120, 100};
constexpr Rect CARD_PICTURE{8, 4, 104, 76};
constexpr Rgb CARD_COLOR = 0x0099FF;
constexpr double NAME_SIZE = 18;

class MapEditPanel : public TouchListCell<const AbstractStaticMapObject*> {
public:
    using TouchListCell::TouchListCell;

protected:
    void init() override {
        TouchListCell::init();
        add(filledBox(CARD, CARD_COLOR, 0.5, RADIUS));
        setMouseChildren(false);
        setSelectCallBack(
            weakCall(this, [this] { GUI::instance().mapUI().addBuilding(data()->id); }));
    }

    void layOut() override {
        const std::string& key = data()->base_cache_key;
        setName(data()->id);
        addPicture(ViewFactory::getBuildingVector(key + "_1_SE"));

        const auto name =
            add(titleText(AppConfig::text().getValue(key + "_Name"), NAME_SIZE, CCColors::WHITE));
        // The name is shrunk before it is aligned, as the alignment depends on its final size.
        shrinkToFit(*name, CARD.width);
        alignIn(*name, CARD, Anchor::Bottom);
    }

private:
    // The still first frame sits in a Sprite of its own, and that wrapper is scaled and centred,
    // not the texture.
    void addPicture(Frames frames) {
        const auto picture = addNew<Sprite>();
        picture
            ->addNew<TextureSprite>(std::move(frames),
                                    FrameOptions{.autoPlay = false, .trim = true})
            ->goToAndStop(0);
        scaleDownToFit(*picture, CARD_PICTURE.width, CARD_PICTURE.height);
        centreIn(*picture, CARD_PICTURE);
    }
};

std::vector<const AbstractStaticMapObject*> everyBuilding() {
    std::vector<const AbstractStaticMapObject*> records;
    const auto append = [&](const auto& kind) {
        // Bound by reference, because &record must be the address of the map's own element; a copy
        // would die with the loop step.
        for (const auto& [id, record] : kind) {
            records.push_back(&record);
        }
    };
    const Catalogue& catalogue = GameObjectManager::getInstance();
    append(catalogue.townBuildingsMap());
    append(catalogue.barrackBuildingsMap());
    append(catalogue.workerBuildingsMap());
    append(catalogue.outputBuildingsMap());
    append(catalogue.defenceEntitiesMap());
    append(catalogue.wallMap());
    append(catalogue.containerEntitiesMap());
    append(catalogue.bombMap());
    return records;
}

// Works for a container whose elements offer model() and gridPoint(), which lets endEdit use it
// for buildings and walls alike.
template <class Views>
std::vector<MapEditCommand::Placed> placesOf(const Views& views) {
    std::vector<MapEditCommand::Placed> places;
    places.reserve(views.size());
    for (const auto& view : views) {
        places.push_back({view->model(), view->gridPoint()});
    }
    return places;
}

void endEdit() {
    const GameMap& map = GameMap::instance();
    make<MapEditCommand>(placesOf(map.buildings()), placesOf(map.wallProps()))->execute();
    GameController::getInstance().setState(GameState::HOME);
    GameController::getInstance().startGame();
}

} // namespace

void MapEditeUI::init() {
    const double height = GameLayers::stageHeight();
    add(filledBox({0, 0, STRIP_WIDTH, height}, CCColors::WHITE, 0.5, RADIUS));
    // With a stage height of 600 the list is 580 high and starts at 10, which leaves 10 free at
    // both ends.
    _list = addNew<ScrollTouchList>(ScrollTouchList::Options{
        .width = STRIP_WIDTH, .height = height - 2 * LIST_MARGIN, .horizontal = false});
    _list->setY(LIST_MARGIN);
    _list->setData<MapEditPanel>(everyBuilding());

    const auto done = add(textButton(AppConfig::text().getValue("map_edit_done"), endEdit,
                                     "button_green_164_80", 1, 30));
    done->setName("endEdit");
    alignIn(*done, GameLayers::stageArea(), Anchor::Top, GUI::GAP);
}

void MapEditeUI::addBuilding(const std::string& itemid) {
    PlacingBuildingController& placing = PlacingBuildingController::instance();
    // One building at a time can wait for its place, so a move in progress is given up first.
    if (placing.isMoving()) {
        placing.cancel();
    }
    const auto view = putNewBuilding(itemid);
    // Without a view, nothing is selected and no data id is used up.
    if (!view) {
        return;
    }
    view->model()->setDataid(_nextDataid++);
    _building = view;
    placing.setPlacingBuilding(view);
    DisplayObjectMouseController::getInstance().select(view);
    // Checked at the starting spot too, so that confirm can succeed before the building has been
    // moved; true is taken to mean that it may stand there.
    placing.setOkToPlace(GameMap::instance().checkPlaceCollision(*view, view->gridPoint()));
    ShopBuildingConfirmTip::instance().show(view, weakCall(this, &MapEditeUI::confirm), true);
}

void MapEditeUI::confirm() {
    PlacingBuildingController& placing = PlacingBuildingController::instance();
    const auto view = _building.lock();
    // On a refused spot the tip stays open and _building stays set, so the player can move the
    // building and confirm again.
    if (!view || !placing.isOkToPlace()) {
        return;
    }
    placing.place();
    DisplayObjectMouseController::getInstance().select(view);
    // Forgotten once placed, so that a second confirm does nothing.
    _building.reset();
    ShopBuildingConfirmTip::instance().hide();
}

} // namespace tavrenn
