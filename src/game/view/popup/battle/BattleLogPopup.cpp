/*
 * Shows the defence log as a vertical list that init creates and setLog fills, turning each record
 * into a battle and each battle into a row.
 */
#include "game/view/popup/battle/BattleLogPopup.h"

#include "game/view/components/PanelBackground.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/popup/battle/BattleLogListPanel.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

// Both are taken off the window's height, so the list is 90 units shorter than the window.
constexpr double LIST_TOP = 68;
constexpr double LIST_FOOT = 22;

} // namespace

void BattleLogPopup::init() {
    LargePopup::init();
    _defaultBackground->setGeneralPopupBitmap();
    setTitle(AppConfig::text().getValue("battle_log_title"));
    _list = addNew<ScrollTouchList>(ScrollTouchList::Options{
        .width = WIDTH, .height = HEIGHT - LIST_TOP - LIST_FOOT, .gap = 3, .horizontal = false});
    _list->setName("attacks");
    _list->setY(LIST_TOP);
}

// Needs the list made by init. An empty log gives the list no rows.
void BattleLogPopup::setLog(const Value::List& records) {
    std::vector<StoredBattle> battles;
    for (const Value& record : records) {
        battles.push_back(StoredBattle::fromRecord(record));
    }
    _list->setData<BattleLogListPanel>(std::move(battles));
}

} // namespace tavrenn
