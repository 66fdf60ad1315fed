/*
 * Holds the button that ends a battle and a clock with a line of text above it. startReadTime
 * replaces the running countdown, and when the new one reports zero, onZero runs the stored
 * action. stop drops both the countdown and the action, so an ended battle triggers nothing more
 * from here.
 */
#include "game/view/gui/battle/BattleTopUI.h"

#include "game/control/battle/FightController.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "platform/display/Bitmap.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

constexpr Rect BUTTON_AREA{0, 4, BattleTopUI::WIDTH, 80};
constexpr Rect CLOCK_AREA{0, 88, BattleTopUI::WIDTH, 68};
constexpr Rect INFO_AREA{0, CLOCK_AREA.y + 6, BattleTopUI::WIDTH, 30};
constexpr Rect COUNTDOWN_AREA{0, CLOCK_AREA.y + 33, BattleTopUI::WIDTH, 30};
constexpr double INFO_SIZE = 24;

} // namespace

void BattleTopUI::init() {
    const auto endButton =
        add(textButton(AppConfig::text().getValue("EndBattle"),
                       weakCall(this, &BattleTopUI::onEndBattle), "button_164_80", 1, 30));
    endButton->setName("endBattle");
    centreIn(*endButton, BUTTON_AREA);
    add(guiPanel("btlfight_top_bg", CLOCK_AREA.width, CLOCK_AREA.height))->setY(CLOCK_AREA.y);
    _info = add(tipText(" ", INFO_SIZE, CCColors::WHITE));
    // Troops may land behind the clock.
    setMouseEnabled(false);
}

void BattleTopUI::setInfo(std::string_view key) {
    _info->setText(AppConfig::text().getValue(key));
    centreIn(*_info, INFO_AREA);
}

void BattleTopUI::startReadTime(const TimePeriod& period, Callback onZero, TimeCTUI::Mode mode,
                                std::string_view infoKey) {
    // Comes first because it clears the action and the text, which are set just below.
    stop();
    setInfo(infoKey);
    _onZero = std::move(onZero);
    _isStarting = true;

    // The local reference keeps the countdown alive even if its action calls stop during start.
    const auto countdown = _countdown = addNew<TimeCTUI>();
    countdown->setInteractive(false);
    centreIn(*countdown, COUNTDOWN_AREA);
    countdown->addEventListener(TimeCTUI::isZero, this, &BattleTopUI::onZero);
    countdown->start(period, mode);
}

void BattleTopUI::stop() {
    _onZero = nullptr;
    // The member is emptied before the countdown is disposed of, so a repeated stop finds none.
    if (const auto countdown = std::exchange(_countdown, nullptr)) {
        countdown->removeEventListeners(this);
        countdown->dispose();
        removeChild(countdown);
        _info->setText({});
    }
}

void BattleTopUI::onEndBattle() {
    _isPauseToEnd = true;
    stop();
    FightController::instance().whenBattleEnd();
}

void BattleTopUI::onZero() {
    // Taken out before it is called, so it runs once and may itself call startReadTime with a new
    // action.
    if (const Callback action = std::exchange(_onZero, nullptr)) {
        action();
    }
}

} // namespace tavrenn
