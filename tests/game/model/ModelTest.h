#pragma once

#include "game/model/GameObjectManager.h"
#include "game/model/PlayerBuilding.h"
#include "support/ScopeTest.h"

namespace tavrenn::test {

/// A small catalogue with round numbers, and a server whose clock is hours off the device's.
class ModelTest : public ScopeTest {
public:
    /// The server's time when a test begins, in seconds.
    static constexpr int NOW = 1'700'018'000;

    ModelTest();

    static GameObjectManager& manager() { return GameObjectManager::getInstance(); }
    static Player& player() { return *manager().activePlayer(); }

    /// Loads a record, written in JSON, as the active player. "@-90" stands for 90 seconds ago.
    static void load(std::string record);
    static Value json(const std::string& text);

    template <class Model = PlayerBuilding>
    static Model& building(int dataid) {
        const Ref<Model> model = as<Model>(player().getBuildingByDataId(dataid));
        if (!model) {
            throw std::out_of_range("No such building: " + std::to_string(dataid));
        }
        return *model;
    }
};

} // namespace tavrenn::test
