#pragma once

#include <string_view>

namespace tavrenn {

/// What a placed building is doing. The values are those of the wire.
enum class BuildingStatus {
    ST_IDLE = 0, ///< Also every status away from home.
    ST_CONSTRUCTING = 1,
    ST_PRODUCING = 2,
    ST_UPGRADING = 3,
    ST_DESTORIED = 4, ///< Only ever sent by the server: the home map reads it as repairing.
    ST_REPAIRING = 5,
    ST_RECYCLING = 6, ///< Garbage that a builder is clearing.
    ST_RECYCLED = 7,
    ST_SPEEDUPED = 8,     ///< Finished for gems; the ticker's next pass ends the job.
    ST_CANCELED = 9,      ///< Cancelled; the ticker's next pass undoes the job.
    ST_HARVEST_FULL = 10, ///< A producer whose resource is at the player's cap.
    ST_READY_TO_HARVEST = 11,
    ST_BEING_ATTACKED = 12,
};

/// A short label for logs and debugging.
std::string_view getStringOfStatus(BuildingStatus status);

} // namespace tavrenn
