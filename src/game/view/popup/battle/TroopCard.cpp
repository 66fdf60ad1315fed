/*
 * Builds a troop card in three steps: the frame picture, the portrait, and the count, which is
 * aligned to the frame's top.
 */
#include "game/view/popup/battle/TroopCard.h"

#include "game/control/battle/BattleLogs.h"
#include "game/model/GameObjectManager.h"
#include "game/util/CCColors.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "platform/display/Bitmap.h"
#include "services/config/MapConfig.h"
#include "services/texture/Image.h"

namespace tavrenn {

Ref<Sprite> makeTroopCard(const TroopCount& troops) {
    auto card = make<Sprite>();
    // The count is placed against the frame's bounds, so the portrait's size has no say in where
    // it lands.
    const Rect area = frameOf(*card->add(guiPicture("btlfight_light")));
    if (const Pet* pet = GameObjectManager::getInstance().getPetById(troops.itemid)) {
        card->addNew<Image>(
            MapConfig::getInstance().getPetAssectUrl(pet->base_cache_key + "_small"));
    }
    const auto count = titleText("x" + std::to_string(troops.count), 26, CCColors::WHITE);
    alignIn(*card->add(count), area, Anchor::Top, 5);
    return card;
}

} // namespace tavrenn
