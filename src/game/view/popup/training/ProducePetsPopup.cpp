/*
 * Runs the training window on top of the shared queue manager, which holds the queues themselves.
 * `updateinfo` picks the barrack and starts listening; the cells then call `train` and `dismiss`,
 * which change the manager's queue, and its change event brings the window up to date, while the
 * game loop's tick moves the countdown. Whether `_page` is set decides between the list and a
 * troop's page. `_isFinishing` freezes the queue from the moment it is sent for finishing, and
 * `deactivate` stops the listening.
 */
#include "game/view/popup/training/ProducePetsPopup.h"

#include "game/business/AbstractAmfCommand.h"
#include "game/control/GameController.h"
#include "game/control/GameLoop.h"
#include "game/control/ProducePetsManager.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/Player.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/util/ControlLooks.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/Skins.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/popup/training/ProducePetInfo.h"
#include "game/view/popup/training/TrainingCells.h"
#include "platform/clip/MovieClip.h"
#include "platform/text/TextField.h"
#include "services/config/AppConfig.h"
#include "services/utils/TimeFormatter.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

constexpr char SKIN[] = "Qox.ProducePetPopup";

constexpr ScrollTouchList::Options CARDS{.width = 1060,
                                         .height = 390,
                                         .columnNum = 5,
                                         .gap = 20,
                                         .horizontal = false,
                                         .draggable = false};
constexpr double CARDS_SCALE = 0.94;
constexpr double CARDS_TOP = 240;
constexpr ScrollTouchList::Options STRIP{
    .width = 820, .height = 130, .align = ScrollTouchList::Align::Right};
constexpr Point BACK_BUTTON_AT{10, 2};

ProducePetsManager& queues() {
    return ProducePetsManager::instance();
}

Player& player() {
    return *GameObjectManager::getInstance().activePlayer();
}

/// Whether the camps have room for all that every barrack has queued.
bool queuesFitCamps() {
    // The left side counts the queues of other barracks too, so a finish can be barred here
    // because of units queued elsewhere.
    return queues().getAllPopulation() <= player().freeCampRoom();
}

} // namespace

void ProducePetsPopup::init() {
    LargePopup::init();
    setUpSkin();
    addLists();
    _backButton = add(iconButton(IconFactory::instance().getBackIcon(),
                                 weakCall(this, &ProducePetsPopup::showList)));
    _backButton->setName("back");
    _backButton->setPosition(BACK_BUTTON_AT);
}

void ProducePetsPopup::setUpSkin() {
    _skin = Skins::create(SKIN);
    // The code below looks up fields and clips in the skin without checking it, so the window
    // cannot go on without one.
    if (!_skin) {
        throw ClipError(std::string("The library of windows lacks ") + SKIN);
    }
    add(_skin);

    _skin->textField("textinfo")->setText(AppConfig::text().getText("train_tip"));
    _timeBlock = _skin->clip("timeinfo");
    _timeBlock->textField("t1")->setText(labelled("Total_time"));
    _timeBlock->textField("t3")->setText(labelled("Finish_Traning"));

    const auto face = _timeBlock->clip("button");
    // Read before the face is moved to (0, 0) inside the new button, which then takes over the old
    // place. The price field stays a part of the face, so later changes to its text show on the
    // button.
    const Point position = face->position();
    _finishPrice = face->textField("buttontext");
    _finishButton =
        _timeBlock->add(iconButton(at(0, 0, face), weakCall(this, &ProducePetsPopup::onFinish)));
    _finishButton->setName("finish");
    _finishButton->setPosition(position);
}

void ProducePetsPopup::addLists() {
    _cards = addNew<ScrollTouchList>(CARDS);
    _cards->setScale(CARDS_SCALE);
    alignIn(*_cards, area(), Anchor::Top, CARDS_TOP);

    _strip = addNew<ScrollTouchList>(STRIP);
    centreOn(*_strip, *_skin->clip("underLin"));
}

void ProducePetsPopup::updateinfo(Ref<PlayerBarrackBuilding> barrack) {
    // Must come before the cards are filled, because a card asks this window for the barrack's
    // level and room as soon as it is laid out.
    _barrack = std::move(barrack);
    _isFinishing = false;

    std::vector<const Pet*> kinds;
    for (const Pet& kind : GameObjectManager::getInstance().petMapArray()) {
        // The cards hold these addresses, not copies, so the kinds must outlive them.
        kinds.push_back(&kind);
    }
    // Two rows of five need no dragging; from the eleventh kind on the list can be dragged.
    _cards->setDragable(kinds.size() > 2 * CARDS.columnNum);
    _cards->setData<ProducePetsPanel>(std::move(kinds));

    queues().addEventListener(ProducePetsManager::QUEUE_CHANGE, this,
                              &ProducePetsPopup::showPetNumberInfo);
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this,
                                          &ProducePetsPopup::showtimeinfo);
    showList();
}

void ProducePetsPopup::deactivate() {
    queues().removeEventListeners(this);
    GameLoop::instance().removeEventListeners(this);
}

void ProducePetsPopup::onClickClose() {
    // A second call while the window is on its way out must not send the queue again.
    if (isLeaving()) {
        return;
    }
    // After a tap on the finish button the queue has already been sent, and `finish` comes through
    // here as well when it closes the window.
    if (!_isFinishing) {
        queues().sendCommand(_barrack->dataid());
    }
    LargePopup::onClickClose();
}

void ProducePetsPopup::showList() {
    // The page is cleared before the update below, which reads `_page` to choose the title and the
    // visible parts.
    removeChild(std::exchange(_page, nullptr));
    showPetNumberInfo();
}

void ProducePetsPopup::showInfo(const Pet& kind) {
    removeChild(_page);
    _page = addNew<ProducePetInfo>(kind);
    setTitle(AppConfig::text().getText(kind.name + "_Name"));
    showParts();
}

void ProducePetsPopup::showParts() {
    const int dataid = _barrack->dataid();
    const bool isList = !_page;
    // The strip and the camp figures need a queue, and the time block also needs a unit in
    // training. On a troop's page they are hidden along with the cards.
    const bool hasQueue = isList && !queues().queueOf(dataid).empty();

    _backButton->setVisible(!isList);
    _cards->setVisible(isList);
    _skin->clip("underLin")->setVisible(isList);
    _skin->textField("textinfo")->setVisible(isList);
    _strip->setVisible(hasQueue);
    _skin->textField("numberinfo")->setVisible(hasQueue);
    _timeBlock->setVisible(hasQueue && queues().unitInTraining(dataid));
}

void ProducePetsPopup::showPetNumberInfo() {
    // While a page is open the title is the troop's name, and a queue change must not overwrite
    // it.
    if (!_page) {
        setTitle(fmt::format("{}{}/{}", AppConfig::text().getText("building_clickbtn_train"),
                             queues().getPopulation(_barrack->dataid()),
                             _barrack->getPopulation()));
    }
    const int capacity = player().getPlayerContainerEntityMaxNumberByItemId(rules::ARMY_CAMP_ID);
    // Troops already in the camps plus those queued in the barracks: with a capacity of 50, room
    // for 20 and 15 queued, this is 50 - 20 + 15 = 45. With 25 queued it shows 55/50, and the
    // finish button is disabled.
    const int afterTraining = capacity - player().freeCampRoom() + queues().getAllPopulation();
    _skin->textField("numberinfo")
        ->setText(labelled("Troop_capcaity_after_traning",
                           fmt::format("{}/{}", afterTraining, capacity)));
    _finishButton->setEnabled(queuesFitCamps());

    for (const auto& card : _cards->cells<ProducePetsPanel>()) {
        card->refresh();
    }
    // The queue goes first, so that `showtimeinfo` refreshes the tiles of the present queue and
    // not those about to be replaced.
    showQueue();
    showParts();
    showtimeinfo();
}

void ProducePetsPopup::showQueue() {
    std::vector<std::string> kinds;
    for (const rules::TrainingEntry& entry : queues().queueOf(_barrack->dataid())) {
        kinds.push_back(entry.itemid);
    }
    // New tiles would end a press and undo a scroll, so a mere change of counts keeps the old.
    if (kinds != _queuedKinds) {
        // Copied here, as the list itself is moved into the strip just below. The record outlives
        // a change of barrack: if the next one has the same kinds queued, the tiles stay and a
        // refresh is enough, since they look up the barrack through this window.
        _queuedKinds = kinds;
        _strip->stopTween();
        _strip->setData<ProduceingPetsPanel>(std::move(kinds));
    }
}

// Runs on the tick as well as after a queue change, so the time, the price that depends on it and
// the tiles' bars keep moving without any event from the queue.
void ProducePetsPopup::showtimeinfo() {
    const int dataid = _barrack->dataid();
    _timeBlock->textField("t2")->setText(
        TimeFormatter::formatWithShorthandUnits(queues().millisLeft(dataid)));
    _finishPrice->setText(std::to_string(queues().finishPrice(dataid)));
    for (const auto& tile : _strip->cells<ProduceingPetsPanel>()) {
        tile->refresh();
    }
}

bool ProducePetsPopup::checkMaxPopulation(const Pet& kind) const {
    // An exact fit is allowed: with 15 of 20 places taken, a kind of size 5 still goes in, but
    // with 16 taken it does not.
    return queues().getPopulation(_barrack->dataid()) + kind.population <=
           _barrack->getPopulation();
}

bool ProducePetsPopup::isEditable() const {
    return !_isFinishing && !isLeaving();
}

bool ProducePetsPopup::train(const Pet& kind) {
    const Config& texts = AppConfig::text();
    // The level and an upgrade are refused with a message, a full or frozen queue silently. Any
    // false result also ends a hold on the card, so a message is not repeated on the following
    // ticks.
    if (kind.unlock_level > _barrack->level()) {
        refuse(texts.getText("need_barrack_level", kind.unlock_level), CCColors::WHITE);
        return false;
    }
    if (!isEditable() || !checkMaxPopulation(kind)) {
        return false;
    }
    if (_barrack->status() == BuildingStatus::ST_UPGRADING) {
        refuse(texts.getText("barrack_upgrade_cannot_produce"), CCColors::WHITE);
        return false;
    }
    const ResourceChange cost{{Resource::Oil, -player().getPlayerPetById(kind.id)->oil_cost()}};
    // The first check is made without the dialog; the second, after the window has closed and
    // reported its queue, is the one that may show it.
    if (!GameObjectManager::getInstance().checkUserStatus(cost, false)) {
        // First, as the dialog would take the window down without the queue being reported.
        close();
        return GameObjectManager::getInstance().checkUserStatus(cost);
    }
    queues().updateCost(kind.id, 1);
    queues().updateproducePets(kind.id, 1);
    return true;
}

void ProducePetsPopup::dismiss(const std::string& itemid, int units) {
    // Some of them may have finished training under the finger.
    const int removed = std::min(units, queues().countOf(itemid, _barrack->dataid()));
    if (isEditable() && removed > 0) {
        queues().updateproducePets(itemid, -removed);
        queues().updateCost(itemid, -removed);
    }
}

void ProducePetsPopup::onFinish() {
    if (!isEditable()) {
        return;
    }
    // Set before the request, so that the queue stays as it was sent and a second tap does
    // nothing. Only the next filling of the window clears it.
    _isFinishing = true;
    const int dataid = _barrack->dataid();
    // The barrack and journey of this moment are kept for `finish` to compare with those it finds
    // when the reply arrives.
    const int journey = GameController::getInstance().journey();
    queues().sendCommand(dataid,
                         weakCall(this, [this, dataid, journey] { finish(dataid, journey); }));
}

void ProducePetsPopup::finish(int dataid, int journey) {
    // Filled again before the reply came, the window may show a queue that nobody asked to finish.
    // And a base that is being loaded again will have the queue that the server has.
    if (!_isFinishing || dataid != _barrack->dataid() ||
        journey != GameController::getInstance().journey()) {
        return;
    }
    // The player may have closed the window during the wait; the finish they asked for still goes
    // ahead.
    if (stage()) {
        close();
    }
    // Priced afresh, as the queue has gone on training since the tap.
    const int gems = queues().finishPrice(dataid);
    // This runs in the handler of the queue's reply; the gems go with the request sent now.
    if (isAtHome() && !queues().queueOf(dataid).empty() &&
        AbstractAmfCommand::spendForNewRequest([gems] {
            return GameObjectManager::getInstance().reducePlayerResource(
                {{Resource::Points, -gems}});
        })) {
        queues().doFinish(dataid, gems);
    }
}

} // namespace tavrenn
