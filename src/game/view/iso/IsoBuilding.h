#pragma once

#include "engine/iso/entities/IsoStaticEntity.h"
#include "game/arm/IBattleEntity.h"
#include "game/model/PlayerBuilding.h"

namespace tavrenn {

class BuildingStateTooltip;
class Image;
class IsoBuildingProgressBar;
class IsoHeroCharacter;
class IsoMapEntityHealthBar;
class TextureSprite;

/// A view on the map that stands for a placed building.
class IPlayerBuildingMode {
public:
    virtual ~IPlayerBuildingMode() = default;

    virtual const Ref<PlayerBuilding>& model() const = 0;
};

/// The view of one placed building. It draws the model's level, shows its jobs, answers taps, and
/// in battle takes blows until it is a ruin. It disposes the model with itself.
class IsoBuilding : public IsoStaticEntity,
                    public IPlayerBuildingMode,
                    public IBuildingView,
                    public IBattleEntity {
public:
    /// The flags say whether the level is part of the key of the image and of the animation.
    explicit IsoBuilding(Ref<PlayerBuilding> model, bool bImgUseLevel = true,
                         bool bAniUseLevel = false);

    /// A new view of the model's kind, at the model's cell but not yet on the map.
    static Ref<IsoBuilding> create(const Ref<PlayerBuilding>& model);
    /// The model's view; null when it has none, or only a disposed one.
    static Ref<IsoBuilding> of(const PlayerBuilding& model);

    /// Never null, not even after disposal.
    const Ref<PlayerBuilding>& model() const final { return _model; }
    void setModel(Ref<PlayerBuilding> model);
    void dispose() override;

    // Its place and its look.

    /// The middle of the footprint, in the screen coordinates of the map's scenes.
    Point anchorPoint() const;
    /// The cell at which it shows, which during a move is not yet its grid cell.
    GridPoint shownCell() const;
    /// Whether the footprint, where it shows, holds that cell.
    bool showsOnCell(GridPoint cell) const;
    /// Whether a point of the application's stage lies on the solid part of its picture.
    bool showsAt(Point stagePoint) const;
    /// How far above its position overlays stand so as to clear its picture.
    double overlayHeight() const { return _overlayHeight; }

    /// The last part of its keys: a facing, or for a wall the neighbours that it reaches to.
    const std::string& skin() const { return _model->direction(); }
    void changeSkin(const std::string& skin);
    void updateImgWithLevel() override;
    void removeFromMap() override;
    bool isWalkable() const override { return false; }
    bool isBuildable() const override { return false; }
    void setBeingMoved(bool moved) override;

    // Selection.

    /// Shows it as selected and opens its action bar. Only a real tap comes with an event.
    void onClick(const MouseEvent* event = nullptr) override;
    void unClick() override;
    /// Takes away the arrows that invite a drag.
    void clearImage();

    // Overlays, which the stage makes and the view disposes.

    const Ref<IsoBuildingProgressBar>& bar() const { return _bar; }
    void setBar(Ref<IsoBuildingProgressBar> bar);
    void hideUpgradingEffect();
    const Ref<BuildingStateTooltip>& toolTip() const { return _toolTip; }
    void setToolTip(Ref<BuildingStateTooltip> toolTip) { _toolTip = std::move(toolTip); }
    void showStateTooltip(const std::string& text) override;
    void hideStateTooltip() override;

    // Battle.

    void onAttacked(const IArm& arm) override;
    /// Turns it into a ruin, once.
    void onDamage() override;
    int health() const override { return _model->health(); }
    int maxHealth() const override { return _model->maxHealth(); }
    bool isRuin() const { return _isRuin; }

    /// The troops whose way to this building is blocked.
    void addStuck(IsoHeroCharacter& troop);
    void removeStuck(const IsoHeroCharacter& troop);
    /// Lets them all choose again. Does nothing while it is doing so.
    void cleanStuckCharcter();
    bool isCleaning() const { return _isCleaning; }

    Xml toXML() const override;
    std::string assetURL() const override;

protected:
    void init() override;
    void onAddedToIsoStage() override;
    virtual void onStateChanged(BuildingStatus status);
    virtual void showConstructingEffect();
    virtual void showUpgradingEffect();
    /// Removes whatever a kind lays over the main image.
    virtual void clearOtherSkin() {}
    virtual std::string_view clickSound() const;

    std::string getCacheKey(bool useLevel = true) const;
    /// The moving parts, laid over the main image; null when there are none.
    const Ref<TextureSprite>& animation() const { return _animation; }
    /// The main image, if the atlas has it.
    Ref<TextureSprite> image() const;

    /// From the scouting of a base until its battle or replay is over.
    static bool isUnderAttack();
    /// While the player's taps are dropping troops.
    static bool isTakingTroops();

private:
    void listenToModel();
    /// What follows every build of the main image.
    void completePicture();
    void showAnimation();
    void showArrows();
    void showName();
    void showRuin();
    bool hasNameHover() const;

    Ref<PlayerBuilding> _model;
    bool _bImgUseLevel;
    bool _bAniUseLevel;
    bool _isRuin = false;
    bool _isCleaning = false;
    double _overlayHeight = 0;
    Ref<TextureSprite> _animation;
    Ref<Image> _arrowImage;
    Ref<IsoBuildingProgressBar> _bar;
    Ref<BuildingStateTooltip> _toolTip;
    Ref<IsoMapEntityHealthBar> _healthBar;
    std::vector<Weak<IsoHeroCharacter>> _stuckCharacters;
};

/// The base of the view of one kind of model.
template <class Kind>
class IsoBuildingOf : public IsoBuilding {
public:
    using Model = Kind;

    explicit IsoBuildingOf(Ref<Model> model, bool bAniUseLevel = false)
        : IsoBuilding(std::move(model), true, bAniUseLevel) {}

    Model& typedModel() const { return static_cast<Model&>(*model()); }
};

} // namespace tavrenn
