/*
 * Shared client services that mostly look something up and hand the result on: a pay pack goes to
 * the payment command, a server reply becomes player totals, a text goes to a popup or the stage
 * log. Player data is read from and written to GameObjectManager, and functions that find no pack,
 * item or player there return early or give 0 or false. The debug log is the only state kept here.
 */
#include "game/util/GameUtils.h"

#include "game/GameLayers.h"
#include "game/business/pay/PaymentProxyCommand.h"
#include "game/model/GameObjectManager.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/popup/ErrorPopups.h"
#include "platform/display/Stage.h"
#include "platform/time/Random.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/AppConfig.h"

#include <cmath>

namespace tavrenn::GameUtils {
namespace {

struct StageLog {
    static constexpr std::size_t MAX_LINE = 20;

    // Oldest first, so the line to drop is at the front.
    std::vector<std::string> lines;
    Ref<TextField> field = Stage::instance().add(titleText("", 20, CCColors::WHITE));
};

} // namespace

Ref<Sprite> getGameStageMask() {
    return filledBox(GameLayers::stageArea(), CCColors::BLACK, 0.5);
}

void showServerErrorPopup(std::string_view reason) {
    ServerErrorPopup::instance().report(reason);
}

Ref<ConfirmPopup> showConfirmPopup(std::string message, Callback onOk, Callback onCancel,
                                   std::string cancelText, Callback onClose) {
    return ConfirmPopup::showImmediately({
        .title = AppConfig::text().getText("tip"),
        .message = std::move(message),
        .onOk = std::move(onOk),
        .onCancel = std::move(onCancel),
        .okText = AppConfig::text().getText("refresh"),
        .cancelText = std::move(cancelText),
        .onClose = std::move(onClose),
    });
}

// The pay table is keyed without the shop's offset, so SHOP_ID_BASE comes off for the lookup,
// while the analytics label keeps the full shop id.
void readyToPay(int shopItemId) {
    const PayInfo* pack =
        GameObjectManager::getInstance().getPayInfoById(shopItemId - PayInfo::SHOP_ID_BASE);
    if (!pack) {
        return;
    }
    const std::string label = "payment_" + std::to_string(shopItemId) + "_" + toText(pack->cashnum);
    AnalyticsManager::instance().reportEvent(EventActionDef::GAME_ACTION, label);
    PaymentProxyCommand::doPayment(*pack);
}

// With a ratio of 0.3, five items come to 1.5 and cost 2.
double getMoney(std::string_view itemName, double count) {
    const Item* item = GameObjectManager::getInstance().getItemByName(itemName);
    return item ? std::ceil(item->ratio_cash * count) : 0;
}

void addReward(const Value& reply) {
    GameObjectManager& manager = GameObjectManager::getInstance();
    const Ref<Player> player = manager.activePlayer();
    if (!player) {
        return;
    }
    // updatePlayer is given the new total, not the gain: 100 held and 50 in the reply pass 150.
    // The reply says "power" for what the player calls "energy".
    for (const auto& [key, amount] : reply["Account"].members()) {
        const std::string field = key == "power" ? "energy" : key;
        const double held = player->getProperty(field).toInt();
        manager.updatePlayer(field, held + amount.toInt());
    }
    const double tickets = reply["user_horse_race"]["horse_tickets"].toInt();
    manager.horseTickets = toInt(manager.horseTickets + tickets);
}

// Population may fill its limit exactly: 8 with a change of 2 passes under a limit of 10. The
// limit in turn may shrink to the present population but not below it. Any other field can be
// spent down to 0.
bool validatePlayer(std::string_view field, double change) {
    const Ref<Player> player = GameObjectManager::getInstance().activePlayer();
    if (!player) {
        return false;
    }
    const auto number = [&](std::string_view name) { return player->getProperty(name).toNumber(); };
    const double result = number(field) + change;
    if (field == "population" && change > 0) {
        return result <= number("populationmax");
    }
    if (field == "populationmax" && change < 0) {
        return number("population") <= result;
    }
    return change < 0 && result >= 0;
}

void addStageLogMsg(std::string_view text) {
    StageLog& log = single<StageLog>();
    // The oldest line goes before the new one is added, so the log never passes MAX_LINE. Testing
    // for equality is enough because each call adds one line.
    if (log.lines.size() == StageLog::MAX_LINE) {
        log.lines.erase(log.lines.begin());
    }
    log.lines.emplace_back(text);
    log.field->setText(join(log.lines, "\n") + "\n");
    // Centred again after each change, since the text's height grows with its lines.
    centreYIn(*log.field, GameLayers::stageArea());
}

// The offset is a share of a - b, so the result moves away from b: with a = 10, b = 4 and a
// fraction of 0.5 it is 13.
double randBetween(double a, double b) {
    return a + randomFraction() * (a - b);
}

} // namespace tavrenn::GameUtils
