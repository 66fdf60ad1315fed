#include "game/view/popup/battle/BattleLogPopup.h"

#include "game/GameLayers.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/popup/battle/BattleLogListPanel.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr double WINDOW_WIDTH = 1160;
constexpr double HEIGHT_SHARE = 700.0 / 760;
constexpr double LIST_TOP = 68;
constexpr double LIST_FOOT = 22;
constexpr double MIN_LIST_HEIGHT = 170;

} // namespace

BattleLogPopup::BattleLogPopup(SingleKey)
    : GenericPopup(WINDOW_WIDTH, GameLayers::stageHeight() * HEIGHT_SHARE) {}

void BattleLogPopup::init() {
    GenericPopup::init();
    _defaultBackground->setGeneralPopupBitmap();
    setTitle(AppConfig::text().getValue("battle_log_title"));
    _list = addNew<ScrollTouchList>(ScrollTouchList::Options{
        .width = width(),
        .height = std::max(height() - LIST_TOP - LIST_FOOT, MIN_LIST_HEIGHT),
        .gap = 3,
        .horizontal = false});
    _list->setName("attacks");
    _list->setY(LIST_TOP);
    resetPositionForSpecialScreen();
}

void BattleLogPopup::setLog(const Value::List& records) {
    std::vector<StoredBattle> battles;
    for (const Value& record : records) {
        battles.push_back(StoredBattle::fromRecord(record));
    }
    _list->setData<BattleLogListPanel>(std::move(battles));
}

} // namespace tavrenn
