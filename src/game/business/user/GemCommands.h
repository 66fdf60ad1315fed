#pragma once

#include "game/business/AbstractAmfCommand.h"

#include <optional>

/// Commands whose whole effect the server decides: the sender takes and gives nothing.
namespace tavrenn {

/// Buys a pack of coin or oil for gems.
class BuySouceByPointsCommand : public AbstractSynchronousAmfCommand {
public:
    explicit BuySouceByPointsCommand(const std::string& shopitemid, Callback completion = {});

private:
    void onSuccess(const Value& data) override;

    Callback _completion;
};

/// A command whose reply states the player's gems, and not their change.
class AbstractGemTotalCommand : public AbstractSynchronousAmfCommand {
public:
    void onRequestSendStarted() override;

protected:
    using AbstractSynchronousAmfCommand::AbstractSynchronousAmfCommand;

    /// The reply's data, less the gems that the player has spent since the request left.
    Value upToDate(Value data) const;

private:
    std::optional<int> _gemsWhenSent;
};

class BuyShieldByPointsCommand : public AbstractGemTotalCommand {
public:
    explicit BuyShieldByPointsCommand(const std::string& shopitemid, Callback completion = {});

private:
    void onSuccess(const Value& data) override;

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
