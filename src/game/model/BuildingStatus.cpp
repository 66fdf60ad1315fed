/*
 * Maps a status to its label by using the value as an index, so the labels must keep the enum's
 * order; `ST_BEING_ATTACKED`, 12, lies past the end and gives "other".
 */
#include "game/model/BuildingStatus.h"

#include <array>

namespace tavrenn {

std::string_view getStringOfStatus(BuildingStatus status) {
    static constexpr std::array<std::string_view, 12> LABELS{
        "idle",     "constructing", "producing", "upgrading", "destroyed", "repairing",
        "clearing", "cleared",      "sped up",   "cancelled", "full",      "ready"};
    const auto index = static_cast<std::size_t>(status);
    return index < LABELS.size() ? LABELS[index] : "other";
}

} // namespace tavrenn
