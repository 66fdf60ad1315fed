#pragma once

#include "gateway/Estate.h"
#include "platform/value/Value.h"

#include <random>

namespace tavrenn::gateway {

class Store;

/// One command of a signed-in player, and all that its handler may use.
struct Call {
    const Catalogue& catalogue;
    Store& store;
    std::mt19937& random;
    Account& account;
    Estate estate;
    const Value& params;
    Seconds now;
    /// What is due by this moment counts as done: `now`, or a little later for a client whose
    /// timers run ahead.
    Seconds horizon;

    /// A parameter that must be there.
    int integer(std::string_view name) const;
    std::string text(std::string_view name) const;
    /// A parameter that holds a JSON list, or nothing for an empty one.
    Value::List jsonList(std::string_view name) const;

    /// The object that the parameter "dataid" names.
    Building& building() { return estate.building(integer("dataid")); }
    int draw(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    Value holdings() const;
};

/// The feats that achievements count, by their type in the game database.
namespace feat {

inline constexpr char STARS[] = "stars";
inline constexpr char GARBAGE[] = "garbage";
inline constexpr char LOOT_COIN[] = "lootCoin";
inline constexpr char LOOT_OIL[] = "lootOil";
inline constexpr char VICTORIES[] = "victories";
inline constexpr char CUPS[] = "cups";
inline constexpr char WALLS[] = "walls";

} // namespace feat

/// Returns the reply's data, or throws a `Refusal`.
using Handler = Value (*)(Call&);
using CommandTable = std::map<std::string, Handler, std::less<>>;

CommandTable accountCommands();
CommandTable buildingCommands();
CommandTable trainingCommands();
CommandTable battleCommands();

/// Takes over the queues and troop counts that a request's metadata carries.
void applyTrainingMetadata(Call& call, const Value& metadata);

} // namespace tavrenn::gateway
