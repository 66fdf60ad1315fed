#pragma once

#include "game/arm/HeroCommand.h"
#include "game/control/battle/BattleRecords.h"
#include "platform/core/Scope.h"
#include "rules/Battle.h"
#include "services/utils/IDisposable.h"

#include <map>

namespace tavrenn {

class BattlePetsPanel;
class IsoHeroCharacter;
class IsoMapEntityHealthBar;
class TroopDeployer;

enum class BattleType {
    /// Against a campaign map.
    PVE,
    /// Against another player's base.
    PVP,
};

/// Runs one attack, from the scouting of the base to the result, and keeps its records. A replay
/// does not start it: there it only serves the troops and the buildings, and reports nothing.
class FightController : public Object, public IDisposable {
public:
    using enum BattleType;

    explicit FightController(SingleKey) {}
    static FightController& instance() { return single<FightController>(); }

    /// Set before the battle's map loads.
    BattleType battletype() const { return _battletype; }
    void setBattletype(BattleType type) { _battletype = type; }

    // The course of a battle.

    /// Begins the scouting, once the whole base stands.
    void start();
    /// Ends the scouting and starts the battle's clock. Later calls do nothing.
    void autoStart();
    /// Takes the time from which the attack log and the battle's duration count.
    void startLog();
    /// Starts the battle's countdown, unless the top bar is marked as starting one.
    void startReadTime();
    /// Shows the result and, if troops were deployed, reports it. Acts once in a battle.
    void whenBattleEnd();
    /// Ends the deployment and the recording.
    void stop();
    /// Also stops the countdown and forgets the selection, the health bars and the records.
    void dispose() override;

    /// Before `start` and after `stop`.
    bool isBattleOver() const { return _isBattleOver; }
    /// From the result until the player leaves it, or the next battle starts.
    bool isBattleEnd() const { return _isBattleEnd; }
    /// Whether the way home was taken from the result window.
    bool battletohome() const { return _battletohome; }
    void setBattletohome(bool fromResult) { _battletohome = fromResult; }
    /// The player has seen the result.
    void leaveResult();

    int stars() const { return _destruction.stars(); }
    double damagedBuildingsPercent() const { return _destruction.share(); }
    const BattleRecords& records() const { return _records; }

    /// The slot of the troop strip from which a press deploys, or null.
    Ref<BattlePetsPanel> selectedPlayerPetItem() const { return _selectedPlayerPetItem.lock(); }
    void setSelectedPlayerPetItem(Weak<BattlePetsPanel> slot);

    // For troops and buildings.

    /// An order against the target that the troop's kind prefers.
    static HeroCommand makeComandForHero(const IsoHeroCharacter& troop, int lostTarget = 0);
    /// Shows the entity's health bar, making one if it has none yet. The caller keeps it.
    Ref<IsoMapEntityHealthBar> showHurtedHealthBar(IsoMapEntity& entity,
                                                   Ref<IsoMapEntityHealthBar> bar = nullptr);
    void clearHealthBars();

    static void playSetSound(const IsoHeroCharacter& troop);
    static void playAttackSound(const IsoHeroCharacter& troop);
    static void playDieSound(const IsoHeroCharacter& troop);

    // Recording.

    /// A building or a wall has fallen. The last building ends the battle.
    void updateDamgaedBuilding(BuildingType type, int dataid);
    /// A trap has gone off.
    void updateDestroiedItems(BuildingType type, int dataid);
    /// A troop has been deployed.
    void updateDamgaedHeros(const std::string& itemid);
    /// A troop has died. The first on a cell leaves a grave stone.
    void updateDiedHeroTiles(GridPoint cell);
    /// The loot of one blow, which the player has at once, as far as there is room for it.
    void addInvadeOil(int dataid, BuildingType type, int amount);
    void addInvadeCoin(int dataid, BuildingType type, int amount);
    /// Enters the troop in the attack log and, given a target, that too.
    void logAttackingBattle(const IsoHeroCharacter& troop, const IsoMapEntity* target = nullptr,
                            GridPoint attackCell = {});

    /// The attack log, and the defence log of the map as it is now.
    std::string logBattlePlayers() const;
    static std::string logBattleBuildings();

    /// Tells the server's log of a milestone, such as "BattleReady".
    static void sendserverLog(BattleType type, std::string_view event);

private:
    void init() override;
    /// Returns whether the loot counts.
    bool addInvade(Resource resource, int dataid, BuildingType type, int amount);
    /// Credits the loot that found no room when it was taken but has it now.
    void settleLoot();
    void showResult() const;
    void logResult() const;
    void sendReport() const;

    BattleType _battletype = PVP;
    bool _isBattleOver = true;
    bool _isBattleEnd = false;
    bool _isStarted = false;
    bool _battletohome = false;
    /// When the scouting ended, in milliseconds since the application started.
    double _startTime = 0;

    rules::Destruction _destruction;
    BattleRecords _records;
    /// How much of the loot has been credited so far: no more than the storages had room for.
    std::map<Resource, int> _credited;
    Ref<TroopDeployer> _deployer;
    Weak<BattlePetsPanel> _selectedPlayerPetItem;
    std::vector<Ref<IsoMapEntityHealthBar>> _healthBars;
};

} // namespace tavrenn
