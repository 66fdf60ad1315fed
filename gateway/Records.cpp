/*
 * Turns accounts, bases and attacks into the values and JSON texts that go to the client, without
 * changing any of them. publicRecord and ownRecord share playerRecord, whose flag decides whether
 * buildings also show their work; ownRecord then adds the private fields. What each building holds
 * comes from Estate::holdings, looked up by data id. Some parts are nested as JSON text instead of
 * as values, so the reader has to parse them a second time.
 */
#include "gateway/Records.h"

#include "platform/value/Json.h"
#include "platform/value/Strings.h"

#include <fmt/core.h>

namespace tavrenn::gateway {
namespace {

constexpr int STATUS_IDLE = 0;
constexpr int STATUS_PRODUCING = 2;
constexpr int STATUS_DESTROYED = 4;

// A job outranks ruin, and ruin outranks production. The job's enumerator goes out as the status
// number itself, so renumbering Job::Kind changes what the client is told.
int statusOf(const Building& building, Kind kind) {
    if (building.job) {
        return static_cast<int>(building.job->kind);
    }
    if (building.ruined) {
        return STATUS_DESTROYED;
    }
    return kind == Kind::Output ? STATUS_PRODUCING : STATUS_IDLE;
}

// Keeps the order of the queue: three of a and then two of b become "a:3,b:2".
std::string queueText(const Building& barrack) {
    std::vector<std::string> entries;
    for (const rules::TrainingEntry& entry : barrack.queue) {
        entries.push_back(fmt::format("{}:{}", entry.itemid, entry.producenumber));
    }
    return join(entries, ",");
}

// A null site means that the hut has no work, and a default Job then fills the fields. A site that
// is passed must have a job, because it is dereferenced unchecked.
void addHutJob(Value& record, const Building* site) {
    const Job job = site ? *site->job : Job{};
    record.set("build_dataid", site ? site->dataid : 0);
    // Garbage keeps its own timer. A hut that reported one would make the client take the
    // clearing for an upgrade.
    record.set("build_time", job.kind == Job::Kind::Clearing ? 0 : job.duration);
    record.set("build_updatetime", job.start);
}

// Each building gets a status; the kind then decides which timers or queue follow. Kinds without a
// branch, such as walls, get the status alone.
void addWork(Value& record, const Building& building, Kind kind, const Estate& estate) {
    record.set("status", statusOf(building, kind));
    if (kind == Kind::Output) {
        record.set("harvesttime", building.harvestTime);
    } else if (kind == Kind::Barrack) {
        record.set("producepets", queueText(building));
        record.set("producetime", building.queueStart);
    } else if (kind == Kind::Worker) {
        addHutJob(record, estate.workOf(building.dataid));
    } else if (kind == Kind::Garbage) {
        record.set("startcleantime", building.job ? building.job->start : 0);
    }
}

Value playerRecord(const Catalogue& catalogue, const Account& account, const Estate& estate,
                   bool isOwn) {
    Value player = Value::object({{"gameuid", account.gameuid},
                                  {"level", catalogue.playerLevel(account.exp)},
                                  {"cup", account.cup}});
    // Every kind gets its list up front, so a kind that the base lacks still goes out as an empty
    // list, and the loop below has a list to push into.
    for (const KindNames& names : KINDS) {
        player.set(names.list, Value::list());
    }
    // Not const, because the lookup by [] adds an empty Loot for a building that holds nothing.
    std::map<int, Loot> holdings = estate.holdings();
    for (const Building& building : account.base.buildings) {
        const Kind kind = catalogue.kindOf(building);
        const Loot held = holdings[building.dataid];
        Value record = Value::object({{"dataid", building.dataid},
                                      {"itemid", building.itemid},
                                      {"level", building.level},
                                      {"iso_x", building.cell.x},
                                      {"iso_y", building.cell.y}});
        if (kind == Kind::Town) {
            record.set("coin", held.coin);
            record.set("oil", held.oil);
        } else if (kind == Kind::Container) {
            // One number covers both resources, so the record does not say which of them the
            // container holds.
            record.set("number", held.coin + held.oil);
        }
        // Without this, a visitor's copy would show jobs, training queues and harvest times.
        if (isOwn) {
            addWork(record, building, kind, estate);
        }
        // The record is moved away here, so its fields must all be set before this line.
        player.member(namesOf(kind).list).push(std::move(record));
    }
    // After the lists, because the client compares these with the storages that it knows so far.
    player.set("coin", account.coin);
    player.set("oil", account.oil);
    return player;
}

} // namespace

Value publicRecord(const Catalogue& catalogue, const Account& account, const Estate& estate) {
    return playerRecord(catalogue, account, estate, false);
}

Value ownRecord(const Catalogue& catalogue, const Account& account, const Estate& estate) {
    Value pets = Value::list();
    for (const auto& [itemid, number] : account.troops) {
        pets.push(Value::object({{"itemid", itemid}, {"number", number}, {"level", 1}}));
    }
    Value graveStones = Value::list();
    for (const Cell cell : account.graveStones) {
        graveStones.push(Value::object({{"gridx", cell.x}, {"gridy", cell.y}}));
    }
    Value player = playerRecord(catalogue, account, estate, true);
    player.set("uid", account.uid);
    player.set("points", account.points);
    player.set("exp", account.exp);
    player.set("payNum", account.gemsBought);
    // The shield goes out as its start and its units, not as an end time; the client's name for
    // the start is "reserve1".
    player.set("reserve1", account.shieldStart);
    player.set("isprotected", account.shieldUnits);
    player.set("pets", std::move(pets));
    // Sent as JSON text, unlike the pets above, which are a nested list.
    player.set("gravestones", toJson(graveStones));
    player.set("pvelog", campaignRecord(account));
    return player;
}

Value balanceRecord(const Account& account) {
    return Value::object({{"coin", account.coin},
                          {"oil", account.oil},
                          {"points", account.points},
                          {"exp", account.exp},
                          {"cup", account.cup}});
}

// A storage gives one entry and the town hall gives two. A town hall with data id 1 that holds 500
// coin and 200 oil is listed as 1 with 500 "coin", then as 1 with 200 "oil". Other buildings are
// left out.
Value holdingsRecord(const Account& account, const Estate& estate) {
    Value list = Value::list();
    std::map<int, Loot> holdings = estate.holdings();
    for (const Building& building : account.base.buildings) {
        const auto report = [&](const char* storage, const char* type, int number) {
            if (building.itemid == storage || building.itemid == rules::TOWN_HALL_ID) {
                list.push(Value::object(
                    {{"dataid", building.dataid}, {"number", number}, {"type", type}}));
            }
        };
        // Both calls run for each building; report itself drops the one that does not fit.
        report(rules::COIN_STORAGE_ID, "coin", holdings[building.dataid].coin);
        report(rules::OIL_STORAGE_ID, "oil", holdings[building.dataid].oil);
    }
    return list;
}

// The results are keyed by map number, written as text because object keys are text, and the whole
// table is then packed into one JSON string.
Value campaignRecord(const Account& account) {
    Value content = Value::object();
    for (const auto& [map, result] : account.campaign) {
        content.set(std::to_string(map), Value::object({{"stars", result.stars},
                                                        {"oil", result.loot.oil},
                                                        {"coin", result.loot.coin}}));
    }
    return Value::object({{"battlemapid", account.campaignMap}, {"content", toJson(content)}});
}

std::string defenceLogOf(const Catalogue& catalogue, const Base& base) {
    Value log = Value::object();
    // Only the kinds named here reach the replay. Garbage is not among them, so it does not appear
    // in the rebuilt base.
    for (const Kind kind : {Kind::Town, Kind::Worker, Kind::Defence, Kind::Container, Kind::Output,
                            Kind::Barrack, Kind::Bomb, Kind::Wall}) {
        Value entries = Value::list();
        for (const Building& building : base.buildings) {
            if (catalogue.kindOf(building) == kind) {
                // A level 3 building with data id 12 at (6, 13) becomes "3_", its item id, and
                // "_12_6_13".
                entries.push(fmt::format("{}_{}_{}_{}_{}", building.level, building.itemid,
                                         building.dataid, building.cell.x, building.cell.y));
            }
        }
        log.set(namesOf(kind).list, std::move(entries));
    }
    return toJson(log);
}

// The win is the defender's: no stars give 1, and one star or more gives 0. The result is packed
// into text here, while the two logs are JSON text already and must not be packed again.
Value defenceRecord(const Defence& defence) {
    const Value result = Value::object({{"iswin", defence.stars == 0 ? 1 : 0},
                                        {"stars", defence.stars},
                                        {"cup", defence.cupChange},
                                        {"attackcup", defence.attackerCups},
                                        {"coin", defence.loot.coin},
                                        {"oil", defence.loot.oil}});
    return Value::object({{"battleresult", toJson(result)},
                          {"attakinglog", defence.attackLog},
                          {"defencelog", defence.defenceLog},
                          {"battletime", defence.battleMillis},
                          {"attakgameuid", defence.attacker},
                          {"updatetime", defence.time}});
}

} // namespace tavrenn::gateway
