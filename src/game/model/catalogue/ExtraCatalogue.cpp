#include "game/model/catalogue/ExtraCatalogue.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

namespace tavrenn {

int PetUpgradeCost::gem_cost_Num() const {
    const std::vector<std::string> parts = split(gem_cost, ":");
    return parts.size() > 1 ? toInt(parts[1]) : 0;
}

std::map<int, TimeQueueSpeedUp> ExtraCatalogue::getTimeQueueSpeedUp(int type) const {
    std::map<int, TimeQueueSpeedUp> ofType = timeQueueSpeedUpMap;
    std::erase_if(ofType, [type](const auto& entry) { return entry.second.type != type; });
    return ofType;
}

} // namespace tavrenn
