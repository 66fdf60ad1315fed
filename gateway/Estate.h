#pragma once

#include "gateway/Account.h"
#include "gateway/Catalogue.h"

namespace tavrenn::gateway {

class Ground;

/// How far a client's timers may run ahead of the gateway's. Both count whole seconds, and the
/// client starts a job before its request arrives.
inline constexpr Seconds CLOCK_TOLERANCE = 5;

/// An account under the rules of the economy. What they forbid throws a `Refusal`.
class Estate {
public:
    /// Ends the constructions and upgrades that are due by `horizon`.
    Estate(const Catalogue& catalogue, Account& account, Seconds horizon);

    int& stock(rules::Resource resource);
    int cap(rules::Resource resource) const;
    void pay(Price price);
    /// Pays all there is of the resource, and the rest in gems.
    void payWithGems(Price price);
    /// Adds as much as fits under the cap, and returns that.
    int earn(rules::Resource resource, int amount);
    /// The coin and oil in the town hall and in each storage, by data id.
    std::map<int, Loot> holdings() const;

    /// The summed capacity of the containers of an item id, those under construction included.
    int capacityOf(const std::string& itemid) const;
    Building& building(int dataid);
    /// The cells that are taken, leaving out one object.
    Ground ground(int exceptDataid = 0) const;

    /// The object that a hut's builder is working on, if any.
    const Building* workOf(int hutDataid) const;
    void startJob(Building& building, Job::Kind kind, Seconds now, Seconds duration, Price paid);
    /// Ends a running construction or upgrade.
    void finishJob(Building& building);
    /// Makes a job that the clock has ended run again.
    void reopenJob(Building& building);

private:
    bool isAtWork(const Building& building) const;

    const Catalogue& _catalogue;
    Account& _account;
    Seconds _horizon;
};

/// The storages of a resource.
const char* storageOf(rules::Resource resource);

bool isShielded(const Account& account, Seconds now);

/// Takes what attackers have plundered off the stock.
void deductPlunder(Account& account);

} // namespace tavrenn::gateway
