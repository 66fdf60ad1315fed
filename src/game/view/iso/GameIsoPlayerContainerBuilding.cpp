/*
 * Lays a picture of the contents over a storage's own and charges plunder for each blow.
 * changeStoredSkin swaps that picture and remembers its key, so a repeated key costs nothing;
 * unClick and a level change call the model's refreshNumber. A camp blocks only its core cell and
 * is not plundered.
 */
#include "game/view/iso/GameIsoPlayerContainerBuilding.h"

#include "game/util/sound/GameSoundMap.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {
namespace {

/// The camp fire, which is all that troops cannot walk over.
constexpr GridPoint CAMP_CORE{2, 2};

} // namespace

GameIsoPlayerContainerBuilding::GameIsoPlayerContainerBuilding(
    const Ref<PlayerContainerEntity>& model)
    : IsoBuildingOf(model),
      _plunder(model->containType() == ContainType::Oil ? Resource::Oil : Resource::Coin) {}

void GameIsoPlayerContainerBuilding::init() {
    if (isCamp()) {
        setCertainTiles({CAMP_CORE});
    }
    IsoBuilding::init();
}

void GameIsoPlayerContainerBuilding::setGridPoint(GridPoint cell) {
    // Read before the base class overwrites it. Setting the same cell twice makes both points
    // equal.
    _lastGridPoint = gridPoint();
    IsoBuilding::setGridPoint(cell);
}

void GameIsoPlayerContainerBuilding::onClick(const MouseEvent* event) {
    if (!isTakingTroops()) {
        IsoBuilding::onClick(event);
    }
}

void GameIsoPlayerContainerBuilding::unClick() {
    IsoBuilding::unClick();
    typedModel().refreshNumber();
}

std::string_view GameIsoPlayerContainerBuilding::clickSound() const {
    switch (typedModel().containType()) {
    case ContainType::Camp:
        return GameSoundMap::Click_Camp;
    case ContainType::Coin:
        return GameSoundMap::Click_Treasury;
    default:
        return GameSoundMap::Click_MagicHouse;
    }
}

void GameIsoPlayerContainerBuilding::onAttacked(const IArm& arm) {
    if (!isCamp()) {
        _plunder.take(*this, typedModel().number(), arm);
    }
    IsoBuilding::onAttacked(arm);
}

void GameIsoPlayerContainerBuilding::updateImgWithLevel() {
    // This also forgets the key; otherwise changeStoredSkin would take an unchanged key as already
    // shown and leave the new picture without contents.
    clearOtherSkin();
    IsoBuilding::updateImgWithLevel();
    typedModel().refreshNumber();
}

void GameIsoPlayerContainerBuilding::changeStoredSkin(const std::string& pictureKey) {
    if (pictureKey == _contentsKey || isRuin() || isDisposed()) {
        return;
    }
    clearOtherSkin();
    // Stored even if no frames are found, so a key without a picture leaves the contents bare
    // until another key comes.
    _contentsKey = pictureKey;
    if (Frames frames = ViewFactory::getBuildingVector(pictureKey)) {
        _contents = spritesContainer()->addNew<TextureSprite>(std::move(frames));
        _contents->setPosition(displayObject()->position());
    }
}

void GameIsoPlayerContainerBuilding::clearOtherSkin() {
    _contentsKey.clear();
    if (_contents) {
        std::exchange(_contents, nullptr)->dispose();
    }
}

} // namespace tavrenn
