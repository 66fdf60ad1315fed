#pragma once

#include "game/business/AbstractAmfCommand.h"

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

class BuyShieldByPointsCommand : public AbstractSynchronousAmfCommand {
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
