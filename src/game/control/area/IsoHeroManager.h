#pragma once

#include "platform/core/Scope.h"
#include "services/utils/IDisposable.h"

#include <deque>
#include <vector>

namespace tavrenn {

class IsoHeroCharacter;

/// The troops on a battle map, from their drop until they leave the fight.
class IsoHeroManager : public IDisposable {
public:
    using Troops = std::vector<Ref<IsoHeroCharacter>>;

    explicit IsoHeroManager(SingleKey) {}
    static IsoHeroManager& instance() { return single<IsoHeroManager>(); }

    /// In order of registration. A blow may kill, so copy the list before dealing any.
    const Troops& heros() const { return _heros; }
    /// Those that have fallen below full health and not been healed up since, in order of the fall.
    const Troops& hurtedHeros() const { return _hurtedHeros; }
    /// The first troop whose record has the data id, or null.
    Ref<IsoHeroCharacter> getHeroByDataid(int dataid) const;

    /// Registers a troop that is on the map already.
    void add(const Ref<IsoHeroCharacter>& troop);
    /// Takes a registered troop off every list and off the map. Undisposed, it is kept for reuse.
    void remove(IsoHeroCharacter& troop, bool dispose = true);
    /// Takes the oldest troop kept for reuse, or null.
    Ref<IsoHeroCharacter> getIdleHero();

    /// Both also send the idle healers to look for work.
    void addHurtedHero(IsoHeroCharacter& troop);
    void removeHurtedHero(IsoHeroCharacter& troop);

    void start() { _isPaused = false; }
    void stop() { _isPaused = true; }
    bool isPaused() const { return _isPaused; }

    /// Every troop leaves the fight in a puff, and the lists are emptied.
    void stopBattle();
    /// Disposes whoever is left, without ceremony.
    void dispose() override;

private:
    void wakeHealers();

    Troops _heros;
    Troops _angelHeros;
    Troops _hurtedHeros;
    std::deque<Ref<IsoHeroCharacter>> _idleHeros;
    bool _isPaused = true;
};

} // namespace tavrenn
