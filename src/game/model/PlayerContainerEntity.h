#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

enum class ContainType { None, Camp, Oil, Coin };

/// A storage of coin or oil, or an army camp. It keeps its view's overlay and tooltip up to date.
class PlayerContainerEntity : public PlayerBuilding {
public:
    explicit PlayerContainerEntity(bool isNew = false);

    /// Every army camp made since the list was last cleared, which a player load does.
    static std::vector<Ref<PlayerContainerEntity>> campArr();
    static void clearCampArr();
    void leaveCampArr();

    bool setProperty(std::string_view name, const Value& value) override;
    const ContainerEntity& record() const override;
    void setItemid(const std::string& itemid) override;
    void setLevel(int level) override;

    ContainType containType() const;

    /// The coin or oil stored, or the room that the housed troops take.
    int number() const { return _number; }
    /// Once it is placed, what exceeds the capacity is cut off.
    void setNumber(int number);
    /// Brings the tooltip and the overlay up to date.
    void refreshNumber() { setNumber(_number); }
    int getMaxNumber() const { return record().getInputByLevel(level()); }
    /// What it adds to its owner's cap or camp room: nothing until it has been bought.
    int ownedCapacity() const { return isOnOffer() ? 0 : getMaxNumber(); }
    /// The same, at the level that an upgrade whose time is over gives it.
    int dueCapacity() const { return isOnOffer() ? 0 : record().getInputByLevel(dueLevel()); }

    /// The room taken by the troops put into this camp since the home map was built.
    int allPetsPopulation() const { return _allPetsPopulation; }
    void setAllPetsPopulation(int population) { _allPetsPopulation = population; }
    bool isCanAddPet(std::string_view petId) const;

    void onAllMapObjectAdded() override;
    void startUpgrade() override;

private:
    std::string storedSkin() const;

    int _number = 0;
    int _allPetsPopulation = 0;
};

} // namespace tavrenn
