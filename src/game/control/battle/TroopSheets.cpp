/*
 * Fetches the picture and the atlas of a troop kind and cuts them into a cached sheet once both
 * are there. `_downloads` holds the pair meanwhile and keeps a second request for the same key
 * from starting.
 */
#include "game/control/battle/TroopSheets.h"

#include "engine/iso/actions/CharacterSheet.h"
#include "game/model/GameObjectManager.h"
#include "services/config/MapConfig.h"
#include "services/net/NorvLoadItems.h"

namespace tavrenn {

void TroopSheets::preload(std::string_view itemid) {
    const std::string& key =
        orBlank(GameObjectManager::getInstance().getPetById(itemid)).base_cache_key;
    if (key.empty() || CharacterSheet::cached(key) || _downloads.contains(key)) {
        return;
    }
    constexpr int PRIORITY = NorvLoadPriorities::CHARACTER_PRIORITY;
    const MapConfig& urls = MapConfig::getInstance();
    const Download download{make<NorvLoadImage>(urls.getHeroAssectUrl(key), PRIORITY),
                            make<NorvLoadXML>(urls.getHeroXmlAssectUrl(key), PRIORITY)};
    // Stored before loading begins, because `cutIfComplete` looks the pair up here and would
    // ignore an item that completes at once.
    _downloads[key] = download;

    for (const auto& item :
         std::initializer_list<Ref<NorvLoadItem>>{download.picture, download.atlas}) {
        item->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this,
                               [this, key] { cutIfComplete(key); });
        NorvLoadService::getInstance().load(item);
    }
}

void TroopSheets::cutIfComplete(const std::string& key) {
    const Download* download = findRecord(_downloads, key);
    // Runs once for each item; the first to arrive finds the other half missing and leaves the
    // cutting to the second.
    if (!download || !download->picture->bitmapData() || !download->atlas->xml()) {
        return;
    }
    // The sheet may have been cached by another route while the files were loading, and is then
    // not cut again.
    if (!CharacterSheet::cached(key)) {
        CharacterSheet::cut(key, *download->atlas->xml(), download->picture->bitmapData());
    }
    _downloads.erase(key);
}

} // namespace tavrenn
