#pragma once

#include "game/business/AbstractAmfCommand.h"

namespace tavrenn {

/// Reports a barrack's queue and start time, as `ITrainingState` has them now, and the army.
class ProducePetCommand : public AbstractSynchronousAmfCommand {
public:
    /// `oilChange` is the oil that queueing has cost (negative) or given back, and that the server
    /// has not yet heard of. It is set to 0 here, so that it is never reported twice.
    ProducePetCommand(int barrackDataid, int& oilChange, Callback completion = {});

private:
    void init() override;
    void onSuccess(const Value& data) override;

    int _barrackDataid;
    int _oilChange;
    Callback _completion;
};

/// After the gems have been taken and the barrack's whole queue has been produced.
class FinishProducePets : public AbstractSynchronousAmfCommand {
public:
    FinishProducePets(int barrackDataid, int gemPrice, ReplyCallback completion = {});

private:
    void onSuccess(const Value& data) override { complete(_completion, data); }

    ReplyCallback _completion;
};

} // namespace tavrenn
