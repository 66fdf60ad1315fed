#pragma once

#include "game/business/AbstractAmfCommand.h"
#include "game/model/ResourceChange.h"

#include <optional>

/// Purchases with gems, and the clearing of grave stones. A purchase takes its gems at the tap, so
/// that they cannot be spent a second time while its reply is on its way.
namespace tavrenn {

/// Buys a pack of coin or oil for gems.
class BuySouceByPointsCommand : public AbstractSynchronousAmfCommand {
public:
    /// `offered` is the pack and its price as the shop shows them, which the player has at once:
    /// `{{Resource::Coin, 750}, {Resource::Points, -2}}`. The reply puts the server's in its place.
    explicit BuySouceByPointsCommand(const std::string& shopitemid, ResourceChange offered = {},
                                     Callback completion = {});

private:
    void init() override;
    void onSuccess(const Value& data) override;

    ResourceChange _offered;
    Callback _completion;
};

/// A command whose reply states the player's gems, and not their change.
class AbstractGemTotalCommand : public AbstractSynchronousAmfCommand {
public:
    void execute() override;

protected:
    using AbstractSynchronousAmfCommand::AbstractSynchronousAmfCommand;

    /// The reply's data, less the gems that the player has spent at a tap since the command
    /// joined the queue: the commands tapped later have requests that leave after this one, so
    /// the server's total leaves them out.
    Value upToDate(Value data) const;

private:
    std::optional<int> _gemsWhenQueued;
    std::int64_t _movedByRepliesWhenQueued = 0;
};

class BuyShieldByPointsCommand : public AbstractGemTotalCommand {
public:
    /// The price is taken at once, and the shield comes with the reply. Without a price, the
    /// reply's gem total is taken instead.
    explicit BuyShieldByPointsCommand(const std::string& shopitemid, ResourceChange price = {},
                                      Callback completion = {});

private:
    void init() override;
    void onSuccess(const Value& data) override;

    ResourceChange _price;
    Callback _completion;
};

/// After the grave stones have left the map. The reply has the oil that they yield.
class CleanTombCommand : public AbstractSynchronousAmfCommand {
public:
    explicit CleanTombCommand(ReplyCallback completion = {});

private:
    void onSuccess(const Value& data) override;

    ReplyCallback _completion;
};

} // namespace tavrenn
