#pragma once

#include "game/model/PlayerDefenceEntity.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

class IsoSpriteSheetHeroCharacter;

/// A tower. Its manager decides when it fires and at whom; the view aims, and fires the weapon or
/// has one of its soldiers do so. Its animation is a table of aims, followed by the recoil.
class GameIsoPlayerDefenceBuilding : public IsoBuildingOf<PlayerDefenceEntity> {
public:
    using Soldiers = std::vector<Ref<IsoSpriteSheetHeroCharacter>>;

    /// Screen pixels to one cell of range.
    static constexpr double RANGE_UNIT = IsoStageConstants::TILE_SCREEN_WIDTH / 2;

    explicit GameIsoPlayerDefenceBuilding(Ref<PlayerDefenceEntity> model)
        : IsoBuildingOf(std::move(model), true) {}

    /// A selected tower shows its range.
    void onClick(const MouseEvent* event = nullptr) override;
    void unClick() override;
    void updateImgWithLevel() override;
    void onDamage() override;
    void dispose() override;

    /// The range, in cells.
    int getDefenceMin() const { return typedModel().record().defnecemin; }
    int getDefenceMax() const { return typedModel().record().defnecemax; }
    /// From middle to middle, in screen pixels.
    double getHeroDistance(const IsoMapEntity& troop) const;
    /// The inner bound is within range, and the outer one is not.
    bool checkInDefenceArea(const IsoMapEntity& troop) const;

    /// The troop that it last fired at, or null.
    Ref<IsoHeroCharacter> targetHero() const { return _targetHero.lock(); }
    void setTargetHero(const Ref<IsoHeroCharacter>& troop) { _targetHero = troop; }
    void attackHero(IsoHeroCharacter& troop);

    /// The aim in steps of 15 degrees: 0 is right on screen, 6 down, and 24 right again.
    static int getDirection(Point from, Point to);
    void changeDefenceDirection(int index);
    /// Plays the animation once and calls back when it reaches the frame. False, and no call, when
    /// the tower has no animation or an earlier call is still waiting.
    bool playShootAnimation(Callback callback, int frame);

    /// Only the arrow tower has soldiers. They leave it while it is moved.
    const Soldiers& defencePeoples() const { return _soldiers; }
    /// Makes them anew for the level.
    void checkDefencePeopleAndShow();
    void hideDefencePeople();
    void ShowDefencePeople();
    bool isHidedPeople() const { return _isHidedPeople; }
    /// They stand at ease.
    void resetPeople();

    void setBeingMoved(bool moved) override;
    void setGridPoint(GridPoint cell) override;

protected:
    void init() override;
    void onAddedToIsoStage() override;
    std::string_view clickSound() const override;

private:
    bool isAboutToFire() const;
    void fireWeaponAt(IsoHeroCharacter& troop);
    void fireSoldierAt(IsoHeroCharacter& troop);
    void fire(Point from, IsoHeroCharacter& troop);
    void postSoldiers();
    void dismissSoldiers();

    Weak<IsoHeroCharacter> _targetHero;
    Soldiers _soldiers;
    std::size_t _nextSoldier = 0;
    bool _isHidedPeople = false;
};

} // namespace tavrenn
