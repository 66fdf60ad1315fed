/*
 * Lays out one row of the defence log from its StoredBattle record. The fixed background and
 * dividing lines are drawn once, and the record then fills the areas to the left and right of the
 * divider. The areas are all derived from the row's size, so they move together when it changes.
 * Both buttons act through the log window: they ignore taps while it is leaving, and close it
 * before handing the record's data to the controllers.
 */
#include "game/view/popup/battle/BattleLogListPanel.h"

#include "game/control/GameController.h"
#include "game/control/battle/RePlayFightingController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/popup/LargePopup.h"
#include "game/view/popup/battle/BattleLogPopup.h"
#include "game/view/popup/battle/Departure.h"
#include "game/view/popup/battle/TroopCard.h"
#include "platform/display/Bitmap.h"
#include "services/config/AppConfig.h"
#include "services/utils/DateUtil.h"
#include "services/utils/TimeFormatter.h"
#include "services/utils/TimePeriod.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr Rect AREA{0, 0, 1112, 200};
// The divider falls at 1112 * 0.625 = 695, which leaves 695 - 40 = 655 for the left part.
constexpr double DIVIDER_X = AREA.width * 0.625;
constexpr double INSET = 20;
constexpr double LEFT_WIDTH = DIVIDER_X - 2 * INSET;

constexpr Rect ATTACKER_AREA{INSET, 10, LEFT_WIDTH, 42};
constexpr Rect TROOPS_AREA{INSET, 54, LEFT_WIDTH, 86};
constexpr Rect LOOT_AREA{INSET, 148, LEFT_WIDTH, 44};
// Reaches from 705 to 921, so the buttons have the last 191 units of the row to themselves.
constexpr Rect OUTCOME_AREA{DIVIDER_X + 10, 0, 216, AREA.height};

constexpr Point BUTTON_MARGIN{INSET, 17};
constexpr double ICON_SCALE = 0.7;
constexpr double TEXT_SIZE = 28;
// Leaves 655 - 480 - 20 = 155 units of the line for the cups.
constexpr double NAME_WIDTH = 480;
constexpr Rgb HELD_COLOR = 0xB4F582;
constexpr double RULE_THICKNESS = 2;
constexpr double RULE_ALPHA = 0.35;

std::string text(std::string_view key) {
    return AppConfig::text().getValue(key);
}

Ref<DisplayObject> amount(const Ref<DisplayObject>& icon, int number) {
    return row({icon, titleText(std::to_string(number), TEXT_SIZE, CCColors::WHITE)}, 6);
}

Ref<DisplayObject> rule(const Rect& area) {
    return filledBox(area, CCColors::OUTLINE, RULE_ALPHA);
}

} // namespace

// Only what is the same for every record belongs here; whatever reads data() is drawn by layOut.
void BattleLogListPanel::init() {
    TouchListCell::init();
    add(guiPanel("info_text_bg", AREA.width, AREA.height));
    // The line lies at 144, in the gap between the troops, which end at 140, and the loot, which
    // starts at 148.
    add(rule({INSET, LOOT_AREA.y - 4, LEFT_WIDTH, RULE_THICKNESS}));
    add(rule({DIVIDER_X, INSET, RULE_THICKNESS, AREA.height - 2 * INSET}));
}

void BattleLogListPanel::layOut() {
    addAttacker();
    addTroops();
    addLoot();
    addOutcome();
    addButtons();
}

void BattleLogListPanel::addAttacker() {
    const auto name = titleText(labelled("the_name_is", data().attakgameuid), 30, CCColors::WHITE);
    // The name is shrunk before the row is built, so that a long one cannot push the cups out of
    // the area.
    shrinkToFit(*name, NAME_WIDTH);
    const auto cups = amount(IconFactory::instance().getGoldCupIcon(ICON_SCALE), data().attackcup);
    alignIn(*add(row({name, cups}, INSET)), ATTACKER_AREA, Anchor::Left);
}

void BattleLogListPanel::addTroops() {
    // Only a forged log holds more kinds than there are.
    const std::size_t kinds = GameObjectManager::getInstance().petMap().size();
    auto troops = countTroops(parseAttackLog(data().attakinglog));
    // Cutting to the smaller of the two sizes never lengthens the list, which would add blank
    // troops.
    troops.resize(std::min(troops.size(), kinds));

    const auto cards = addNew<HBox>(4);
    for (const TroopCount& kind : troops) {
        cards->addChild(makeTroopCard(kind));
    }
    // Scaling needs all the cards in place, and the alignment after it needs the final size.
    scaleDownToFit(*cards, TROOPS_AREA.width, TROOPS_AREA.height);
    alignIn(*cards, TROOPS_AREA, Anchor::Left);
}

void BattleLogListPanel::addLoot() {
    const IconFactory& icons = IconFactory::instance();
    const auto loot = row({amount(icons.getCoinIcon(ICON_SCALE), data().coin),
                           amount(icons.getOilIcon(ICON_SCALE), data().oil)},
                          2 * INSET);
    alignIn(*add(loot), LOOT_AREA, Anchor::Left);

    // The record's time is in seconds and the clock's in milliseconds. With a record at 1000 and a
    // clock at 1090000, the age is 90000, or a minute and a half. A clock slightly behind the
    // record would give a negative age, which is shown as zero.
    const double age = DateUtil::serverNow() - data().updatetime * TimePeriod::MS_IN_SECOND;
    const std::string when = TimeFormatter::formatWithShorthandUnits(std::max(age, 0.0));
    alignIn(*add(titleText(when + text("ago"), 24, CCColors::WHITE)), LOOT_AREA, Anchor::Right);
}

void BattleLogListPanel::addOutcome() {
    const IconFactory& icons = IconFactory::instance();
    const auto verdict = titleText(text(data().iswin ? "you_win_the_game" : "you_lose_the_game"),
                                   36, data().iswin ? HELD_COLOR : CCColors::DARK_RED);
    shrinkToFit(*verdict, OUTCOME_AREA.width);

    const auto stars = make<HBox>(4);
    for (int star = 0; star < data().stars; ++star) {
        stars->addChild(icons.getUIIconByName("arch_star", 0.8));
    }
    // The cups won or lost in this attack, unlike the attacker's own cups beside the name.
    const auto cups = amount(icons.getGoldCupIcon(ICON_SCALE), data().cup);
    // An attack without stars puts null in the column instead of an empty box.
    centreIn(*add(column({verdict, data().stars > 0 ? stars : nullptr, cups})), OUTCOME_AREA);
}

void BattleLogListPanel::addButtons() {
    // The action is a pointer to a member function, which weakCall binds to this row.
    const auto addButton = [this](const char* key, const char* name, auto action, Anchor corner) {
        const auto button = textButton(text(key), weakCall(this, action), "button_164_80", 1, 30);
        button->setName(name);
        alignIn(*add(button), AREA, corner, BUTTON_MARGIN);
    };
    addButton("Replay", "replay", &BattleLogListPanel::replay, Anchor::TopRight);
    addButton("Revenge", "revenge", &BattleLogListPanel::revenge, Anchor::BottomRight);
}

void BattleLogListPanel::replay() {
    BattleLogPopup& window = BattleLogPopup::instance();
    // A second tap during the closing would start the replay twice.
    if (window.isLeaving()) {
        return;
    }
    putAwayHomeTools();
    window.onClickClose();
    // The controller must hold the record first, because the call that starts the replay is given
    // none.
    RePlayFightingController::instance().setReplayData(data());
    GameController::getInstance().rePlayFightingHistory();
}

void BattleLogListPanel::revenge() {
    BattleLogPopup& window = BattleLogPopup::instance();
    if (window.isLeaving()) {
        return;
    }
    putAwayHomeTools();
    // Tested before the window closes, since the refusal is shown by the window itself.
    if (!GameObjectManager::getInstance().activePlayer()->hasTroops()) {
        window.refuse(text("please_produce_some_pets"), CCColors::WHITE);
        return;
    }
    window.onClickClose();
    // The time goes along with the attacker's id, so the call carries both values from this
    // record.
    GameController::getInstance().invadePlayer(data().attakgameuid, data().updatetime);
}

} // namespace tavrenn
