#pragma once

#include "engine/iso/entities/IsoCharacter.h"
#include "game/arm/HeroCommand.h"
#include "game/arm/IBattleEntity.h"
#include "game/model/PlayerPet.h"

#include <deque>
#include <optional>

namespace tavrenn {

class IsoBuilding;
class IsoMapEntityHealthBar;
class PlayerPetGroup;

/// A troop. In battle it carries out one command after another: it finds a cell from which to
/// attack, goes there, and strikes at the end of every loop of its attack animation. One that finds
/// its way blocked turns on a wall. In a camp or on a tower it only walks and poses.
///
/// Troops are made by `makeTroop`. To deploy one, place it, queue a command, add it to the map and
/// register it with the `IsoHeroManager`.
class IsoHeroCharacter : public IsoCharacter, public IBattleEntity {
public:
    /// A walk of this many steps is too far round: the troop breaks through instead.
    static constexpr std::size_t BLOCKED_WALK = 20;

    const Ref<PlayerPet>& playerPet() const { return _playerPet; }
    HeroType heroType() const { return _heroType; }
    bool isHealer() const { return _heroType == HeroType::HERO_TYPE_BrightAngel; }
    bool flies() const { return _flies; }
    bool isBattleUnit() const final { return true; }

    /// Makes a troop that has left the map undisposed a fresh one of the group's kind.
    void reFresh(const PlayerPetGroup& group);
    /// Takes it off the map, and by default disposes it.
    void leaveMap(bool dispose = true);
    void dispose() override;

    // Commands.

    void addIAttackCommand(HeroCommand command) { _attackCommands.push_back(std::move(command)); }
    const std::optional<HeroCommand>& currentCommand() const { return _currentCommand; }
    void setCurrentCommand(std::optional<HeroCommand> command) { _currentCommand = command; }
    /// What the current command names. Null without a command, or once that has left the map.
    Ref<IsoMapEntity> target() const;
    /// Turns the current command, if there is one, on something else.
    void setTarget(const Ref<IsoMapEntity>& target);

    /// Sets off for the current command's target, if it has one.
    virtual void dealCommand();
    /// Goes on to the next queued command or, with none left, asks the battle for one.
    void checkCommands(int lastTargetDataid = 0);
    /// The target has fallen: goes on to the next command.
    void onAttackedTargetDamaged();
    GridPoint getAttackPoint(const IsoMapEntity& target);

    /// The building to which it found its way blocked, or null.
    Ref<IsoBuilding> stuckedBuilding() const { return _stuckedBuilding.lock(); }
    /// Another troop has found a way to that building, so this one chooses anew.
    void onReleased();

    // Moving.

    /// The cell that it was last put on or sent to.
    int tarGridX() const { return _tarGrid.gridX; }
    int tarGridY() const { return _tarGrid.gridY; }
    void moveToGrid(int x, int y) override;
    /// The goal is held to the map. A flier goes straight there.
    void walkToGrid(int x, int y) override;
    /// With a target, stopping begins the attack.
    void stop() override;
    /// Slides backwards, and then takes up its way or its place again.
    void toBeRepelled(int cells = 1);
    /// Puts it in front of the building on whose ground it stands, or behind it.
    void updateViewIndex();

    // Blows.

    int health() const override { return _playerPet->health(); }
    int maxHealth() const override { return _playerPet->maxHealth(); }
    bool isHurted() const { return health() > 0 && health() < maxHealth(); }
    void onAttacked(const IArm& arm) override;
    /// Kills it, as a lethal blow would.
    void emptyHealth();
    /// Its death. The last troop's ends the battle.
    void onDamage() override;
    /// Leaves the battle for good. With `reportTile`, its cell is recorded as a place of death.
    void disappearFromFightingWord(bool reportTile = true);

protected:
    explicit IsoHeroCharacter(Ref<PlayerPet> playerPet) : _playerPet(std::move(playerPet)) {}

    void init() override;
    void onAddedToIsoStage() override;
    /// At home a walk ends anywhere in its last cell, so that a camp does not stand in ranks.
    void tweenToGrid(int x, int y, Callback onComplete) override;

    /// Sets off for the cell, logs the command and watches its target.
    void engage(GridPoint attackCell, bool isLogged);
    /// Paces the frames that have just been chosen.
    void onActionUpdate() override;
    /// The strike.
    void onActionEnd() override;
    void onActionStop() override;

private:
    void adoptKind();
    void takeFirstCommand();
    std::optional<HeroCommand> takeQueuedCommand();
    std::optional<HeroCommand> askForCommand(int lastTargetDataid) const;
    void watchTarget();
    void stopWatching();

    void preFindWay(GridPoint attackCell);
    /// Prepares the walk, and answers whether it gets there by a short enough way.
    bool planWalk(GridPoint attackCell);
    void breakThrough(GridPoint attackCell);
    void leaveStuckList();
    void flyTo(GridPoint cell);
    void beginAttack(const IsoMapEntity& target);
    void resumeAfterKnockBack(GridPoint landing);

    Ref<PlayerPet> _playerPet;
    // Read from the record once: towers and blasts ask all the time.
    HeroType _heroType{};
    bool _flies = false;

    std::optional<HeroCommand> _currentCommand;
    std::deque<HeroCommand> _attackCommands;
    /// Every target that it may still be listening to.
    std::vector<Weak<IsoMapEntity>> _watched;
    Weak<IsoBuilding> _stuckedBuilding;
    GridPoint _tarGrid;
    Ref<IsoMapEntityHealthBar> _healthBar;
};

} // namespace tavrenn
