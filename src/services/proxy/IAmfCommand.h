#pragma once

#include "platform/core/Object.h"
#include "services/proxy/IResponder.h"

namespace tavrenn {

/// Something to carry out once.
class AbstractCommand : public Object {
public:
    virtual void execute() = 0;

    const std::string& name() const { return _name; }
    virtual std::string trackingCode() const { return "none"; }
    std::string toString() const { return "[Command = " + _name + "]"; }

protected:
    explicit AbstractCommand(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

/// A command that travels to the server in a `BatchRequest` and is given its part of the reply.
/// Everything is read again at every attempt.
class IAmfCommand : public AbstractCommand, public IResponder {
public:
    /// The text that the server dispatches on. The reply's entry is found by `name()`.
    virtual const std::string& command() const { return name(); }
    /// One object, or nothing. The order of its members is the order in which they are signed.
    virtual const Value::List& params() const = 0;
    /// Whether it must be sent at once.
    virtual bool isSynchronous() const { return true; }
    /// Whether its failure is not worth a line in the log.
    virtual bool isLoggingCommand() const { return false; }

    // The state that rides along in the request's metadata.
    virtual Value::List updateQuest() const { return {}; }
    virtual Value::List updateProducePets() const { return {}; }
    virtual Value::List producePetTime() const { return {}; }
    virtual std::string playerpets() const { return {}; }

    /// After each attempt has been posted.
    virtual void onRequestSendStarted() {}
    /// After `result`, with the metadata of the reply.
    virtual void afterResult(const Value& /*metadata*/) {}

protected:
    using AbstractCommand::AbstractCommand;
};

} // namespace tavrenn
