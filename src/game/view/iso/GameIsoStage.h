#pragma once

#include "engine/iso/IsoStage.h"
#include "platform/core/Scope.h"

#include <string>

namespace tavrenn {

class ArrowTooltip;
class GameIsoGrid;
class GameIsoPlayerDefenceBuilding;
class GameMap;
class IsoBuilding;
class TextHoverGraphic;
class Timer;

/// The game's one iso stage. It owns the map, renders it once a frame, and puts over it what
/// annotates a building: its name, its progress bar, its range and its particles.
class GameIsoStage : public IsoStage {
public:
    explicit GameIsoStage(SingleKey) {}
    static GameIsoStage& instance() { return single<GameIsoStage>(); }

    GameMap& gameMap() const;
    GameIsoGrid& gameIsoGrid() const;

    /// The render pass rests while the camera is moved or a window is on screen.
    void startAreaRenderer();
    void stopAreaRenderer();
    /// Empties the layers for the next map.
    void dispose() override;

    /// Where effects go: over everything that stands on the map, and under the overlays.
    static Container& effectsLayer();
    /// The display of the layer of buildings. What is put into it directly stands over them all,
    /// outside the sorting by depth.
    static Container& mainSceneLayer();
    /// Jolts the view for a moment. Does nothing while it shakes.
    static void startShake();

    /// One hover serves the whole map.
    static void showNameTextHoverGraphic(IsoBuilding& building);
    /// Calls back when it has faded, unless it is shown or hidden again before.
    static void hideNameTextHoverGraphic(Callback callback = {});
    TextHoverGraphic& nameHover();
    /// Brings its texts and its place up to date.
    void refreshNameHover();

    static void showBuildingStateTooltip(IsoBuilding& building, std::string_view text);
    /// A bar takes the place of any earlier one, and times the job that the model is in.
    static void showConstructionProgressBar(IsoBuilding& building) { showProgressBar(building); }
    static void showUpgradingProgressBar(IsoBuilding& building) { showProgressBar(building); }
    static void showReparingProgressBar(IsoBuilding& building) { showProgressBar(building); }
    static void showRecyclingProgressBar(IsoBuilding& building) { showProgressBar(building); }
    /// One tower at a time shows its range.
    static void showDefenceArea(GameIsoPlayerDefenceBuilding& tower);
    /// Takes the range away if it is that tower's.
    static void hideDefenceArea(const GameIsoPlayerDefenceBuilding& tower);
    /// A burst of "coin" or "oil".
    static void showHarvestEffect(const IsoBuilding& building, int count = 10,
                                  std::string kind = "coin");
    /// One particle of loot, unless the air is full of them.
    static void showBattleInvadedHarvestEffect(const IsoBuilding& building,
                                               std::string kind = "coin");
    /// Points at the building for three seconds.
    static void showBuildingArrowTooltip(const IsoBuilding& building);

private:
    void init() override;
    Ref<IsoGrid> createGameIsoGrid() override;
    static void showProgressBar(IsoBuilding& building);
    void renderFrame();
    /// A building low on the screen would have its name under the action bar.
    void keepNameClearOfActionBar();
    void jolt();

    Ref<TextHoverGraphic> _nameHover;
    Ref<ArrowTooltip> _arrow;
    Ref<Shape> _defenceArea;
    Ref<Timer> _shakeTimer;
};

} // namespace tavrenn
