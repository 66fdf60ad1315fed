/*
 * Turns one AMF request into one AMF reply. The packet is decoded and checked first; then the
 * dispatcher verifies the signature, loads the account, runs each command's handler on it, saves
 * it and wraps the results. A batch of log records is only checked and acknowledged. One mutex is
 * held while a request is answered, so requests take turns at the store, the random generator and
 * the current time. Changes sit in a transaction whose commit comes last, so a refusal leaves
 * before it and becomes an error entry for every command.
 */
#include "gateway/Gateway.h"

#include "gateway/BaseGenerator.h"
#include "gateway/Commands.h"
#include "gateway/Raiders.h"
#include "gateway/Refusal.h"
#include "gateway/Store.h"
#include "platform/amf/AmfPacket.h"
#include "platform/value/Convert.h"
#include "platform/value/Json.h"
#include "platform/value/Strings.h"
#include "rules/BattleMapInfo.h"
#include "rules/Signing.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace tavrenn::gateway {
namespace {

constexpr char CALL_TARGET[] = "BrastelService.dispatch";
constexpr char LOGIN[] = "Login";
constexpr char LOAD_GAME[] = "LoadGame";
constexpr char LOAD_NECESSARY[] = "LoadNecessary";
constexpr char LOG[] = "Log";
constexpr std::size_t MAX_UID_LENGTH = 128;
constexpr std::size_t MAX_RESPONSE_URI_LENGTH = 64;
constexpr std::size_t MAX_COMMANDS = 32;

constexpr int STARTING_STOCK = 1500;
constexpr int STARTING_GEMS = 250;
constexpr int STARTING_TROOPS = 10;
/// A new base's producers have been running this long, so there is something to collect at once.
constexpr Seconds STARTING_PRODUCTION = 300;

/// Which try at sending a request this is, as the URL tells it.
struct Attempt {
    /// Counts every try that the client has made at any request.
    int number = 0;
    // Lets runOnce consider repeating the stored answer instead of running the commands again.
    bool isResend = false;

    // Fields may come in any order and others are ignored. From "r=7&timeRequestSent=1" it reads
    // number 7 and a resend; without these fields it is try 0 and no resend.
    explicit Attempt(std::string_view query) {
        for (const std::string& field : split(query, "&")) {
            const std::vector<std::string> parts = split(field, "=");
            if (parts.front() == "r") {
                number = toInt(parts.back());
            } else if (parts.front() == "timeRequestSent") {
                isResend = toNumber(parts.back()) > 0;
            }
        }
    }
};

double systemClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

/// Takes as long whichever character differs.
bool isSameSecret(const std::string& given, const std::string& expected) {
    // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
    return given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

void authorize(bool isAuthorized, const char* otherwise) {
    if (!isAuthorized) {
        throw Refusal(Refusal::Code::Unauthorized, otherwise);
    }
}

// The shape that a client finds in a refused command's entry, and also in the reply to a packet
// that could not be read.
Value errorData(const Refusal& refusal) {
    return Value::object(
        {{"errorCode", static_cast<int>(refusal.code())}, {"message", refusal.what()}});
}

// The client matches a reply to its call by the target, so a response URI of "/1" with "/onResult"
// becomes "/1/onResult".
std::string replyPacket(const std::string& responseUri, const char* outcome, Value body) {
    AMFPacket packet;
    packet.messages.push_back({responseUri + outcome, "null", std::move(body)});
    return encodePacket(packet);
}

/// The one call that a packet must hold. Throws `AmfError`.
AMFMessage readCall(std::string_view body) {
    // Checked before decoding, so that an oversized body costs no parsing.
    if (body.size() > Gateway::MAX_REQUEST_BYTES) {
        throw AmfError("The request is too large.");
    }
    AMFPacket packet = decodePacket(body);
    // The response URI is limited because it is copied into the reply.
    if (packet.messages.size() != 1 || packet.messages[0].targetURI != CALL_TARGET ||
        packet.messages[0].responseURI.size() > MAX_RESPONSE_URI_LENGTH) {
        throw AmfError("The packet holds no request.");
    }
    const std::size_t commands = packet.messages[0].body["request"]["data"].items().size();
    // An empty list must not get through: process takes commands[0], and its all_of tests are true
    // for an empty list, which would pass for a batch of logs.
    if (commands == 0 || commands > MAX_COMMANDS) {
        throw AmfError("The request holds no commands, or too many.");
    }
    return std::move(packet.messages[0]);
}

CommandTable allCommands() {
    CommandTable commands = accountCommands();
    commands.merge(buildingCommands());
    commands.merge(trainingCommands());
    commands.merge(battleCommands());
    return commands;
}

} // namespace

// Holds everything that requests share. The public methods that touch accounts call begin first
// and keep its lock until they return; the private ones rely on that lock and on the _now it has
// set.
class Gateway::Dispatcher {
public:
    // Without a clock the system's is used, and without a seed the generator starts from
    // random_device, so that runs differ.
    explicit Dispatcher(GatewayOptions options)
        : _catalogue(options.databaseFile),
          _store(options.dataDir),
          _secrets(std::move(options.secrets)),
          _clock(options.clock ? std::move(options.clock) : systemClock),
          _random(options.seed ? *options.seed : std::random_device()()) {}

    // Takes no lock, since the catalogue is const and never changes after construction.
    const Catalogue& catalogue() const { return _catalogue; }

    /// The reply's body: an entry for every command, all answered or all refused.
    Value answer(const Value& request, const Attempt& attempt) {
        const auto lock = begin();
        Value metadata = Value::object({{"server_time", _now}});
        Value results;
        // Kept outside the try, because a single refusal has to fill the entries of all the
        // commands, including those that ran before it.
        std::optional<Refusal> refusal;
        try {
            results = process(request, attempt, metadata);
        } catch (const Refusal& refused) {
            refusal = refused;
        } catch (const StoreError& error) {
            // The details go to stderr, and the client gets only a general message.
            fmt::print(stderr, "{}\n", error.what());
            refusal = Refusal(Refusal::Code::Storage, "The save cannot be read or written.");
        }
        Value response = Value::list();
        for (const Value& command : request["data"].items()) {
            // The number of entries pushed so far is also the index of the current command, so
            // results must hold one value for each command, in order.
            Value data = refusal ? errorData(*refusal) : results.at(response.size());
            response.push(Value::object({{"commandName", command["commandName"].textOr()},
                                         {"status", refusal ? 0 : 1},
                                         {"data", std::move(data)}}));
        }
        return Value::object(
            {{"metadata", std::move(metadata)}, {"response", std::move(response)}});
    }

    std::optional<Account> account(const std::string& uid) {
        const auto lock = begin();
        std::optional<Account> account = _store.findByUid(uid);
        if (account) {
            // Built only for its constructor, which ends the due jobs in this copy of the account.
            // The result is returned and not saved.
            const Estate upToDate(_catalogue, *account, _now);
        }
        return account;
    }

    void editAccount(const std::string& uid, const std::function<void(Account&)>& edit) {
        const auto lock = begin();
        Store::Transaction transaction(_store);
        // A new account is enrolled inside the same transaction as the edit. If edit throws,
        // neither save nor commit is reached.
        Account account = findOrEnrol(uid);
        edit(account);
        save(account);
        transaction.commit();
    }

private:
    /// Waits for the turn, and fixes the moment at which all of it happens.
    std::unique_lock<std::mutex> begin() {
        // The lock comes before the clock is read, because _now is shared and a request that
        // waited must use the time at which its turn began.
        std::unique_lock lock(_mutex);
        _now = toInt64(_clock() / 1000);
        return lock;
    }

    /// The data of each command's entry.
    Value process(const Value& request, const Attempt& attempt, Value& metadata) {
        // The signature covers every kind of request, logs and logins included, and is checked
        // before the store is touched.
        authorize(isSameSecret(request["authkey"].textOr(),
                               rules::signRequest(_secrets.signingKey, request)),
                  "The signature is wrong.");
        const auto isNamed = [](const char* name) {
            return [name](const Value& command) { return command["commandName"].textOr() == name; };
        };
        const Value::List& commands = request["data"].items();
        // Logs are answered without a session or an account. A batch that mixes logs with other
        // commands goes the normal way.
        if (std::ranges::all_of(commands, isNamed(LOG))) {
            return acknowledgeLogs(commands);
        }

        // Only a login that stands alone may skip the session check and create an account.
        const bool isLogin = commands.size() == 1 && isNamed(LOGIN)(commands[0]);
        // A load is simply repeated, because the client sets its clock by the reply.
        const bool isLoad = std::ranges::all_of(commands, isNamed(LOAD_GAME)) ||
                            std::ranges::all_of(commands, isNamed(LOAD_NECESSARY));
        Account account;
        Value results;
        // A refusal may only mean that the client's timers are a little ahead, so the request
        // gets a second chance with the jobs that are about to end counted as ended.
        for (const Seconds horizon : {_now, _now + CLOCK_TOLERANCE}) {
            try {
                Store::Transaction transaction(_store);
                // Loaded anew in each round, so that what a refused first round did to the account
                // is dropped.
                account = isLogin ? findOrEnrol(request["uid"].textOr()) : authenticate(request);
                results = runOnce(account, request, attempt, horizon, isLoad);
                transaction.commit();
                break;
            } catch (const Refusal& refusal) {
                // Only a Forbidden refusal in the first round leads to a second one. Other codes,
                // such as a wrong session, do not depend on timers, and the second round's refusal
                // is final.
                if (horizon > _now || refusal.code() != Refusal::Code::Forbidden) {
                    throw;
                }
            }
        }
        // Read after the commit, from the account as the commands have left it.
        if (std::ranges::any_of(commands, isNamed(LOAD_GAME))) {
            metadata.set("Account", balanceRecord(account));
        }
        if (isLogin) {
            // Added last, so that it is not saved with the answer.
            Value data = results.at(0);
            data.set("authcode", authCodeOf(account));
            return Value::list({data});
        }
        return results;
    }

    /// Carries a request out and saves the account, unless it is the one just answered.
    Value runOnce(Account& account, const Value& request, const Attempt& attempt, Seconds horizon,
                  bool isLoad) {
        // Covers the commands alone. The rest of the request, such as its metadata, does not make
        // it a different one.
        const std::string fingerprint = rules::md5Hex(toJson(request["data"]));
        Answer& last = account.lastAnswer;
        // A resend follows its first try at once. After a gap it is a new command that looks like
        // the last one, such as a second upgrade of a wall, and whose first try was lost.
        if (attempt.isResend && !isLoad && fingerprint == last.fingerprint &&
            std::int64_t{attempt.number} - last.attempt <= 1) {
            return parseJson(last.data).value_or(Value());
        }
        Value results = Value::list();
        // The commands share one account, so each sees what those before it did. Each gets a new
        // Estate, which ends due jobs again. A throw from any of them leaves before the save.
        for (const Value& command : request["data"].items()) {
            Call call{_catalogue,
                      _store,
                      _random,
                      account,
                      Estate(_catalogue, account, horizon),
                      command["params"].at(0),
                      _now,
                      horizon};
            results.push(handlerOf(command["commandName"].textOr())(call));
            // Second, because the metadata shows the troops as the command has left them.
            applyTrainingMetadata(call, request["metadata"]);
        }
        // Has to be set before the save, since it refers into the account. A load stores no data
        // because its answer is never repeated.
        last = {fingerprint, attempt.number, isLoad ? "" : toJson(results)};
        save(account);
        return results;
    }

    /// Log records are checked and not kept.
    Value acknowledgeLogs(const Value::List& commands) const {
        Value results = Value::list();
        for (const Value& command : commands) {
            const Value& record = command["params"].at(0);
            // One wrong token refuses the whole batch.
            authorize(isSameSecret(record["token"].textOr(),
                                   rules::logToken(record["time"].textOr(), _secrets.logSalt)),
                      "The log token is wrong.");
            results.push(Value::object());
        }
        return results;
    }

    Handler handlerOf(const std::string& name) const {
        const auto found = _commands.find(name);
        if (found == _commands.end()) {
            throw Refusal(Refusal::Code::UnknownCommand, "There is no such command.");
        }
        return found->second;
    }

    /// A positive 31-bit number.
    int authCodeOf(const Account& account) const {
        // Mixes in the nonce and the secret key, so the code cannot be worked out from the account
        // id, and a new nonce makes a new code.
        const std::string digest = rules::md5Hex(
            fmt::format("{}:{}:{}", account.gameuid, account.sessionNonce, _secrets.signingKey));
        // Eight hex digits are 32 bits, and the shift drops one so that the value fits an int:
        // "ffffffff" becomes 2147483647. "00000001" would become 0 and is raised to 1.
        return std::max(static_cast<int>(std::stoul(digest.substr(0, 8), nullptr, 16) >> 1), 1);
    }

    Account authenticate(const Value& request) {
        std::optional<Account> account = _store.findByUid(request["uid"].textOr());
        // The account is tested first, because the other two conditions read it. An unknown user
        // and a wrong code get the same message.
        authorize(account && account->gameuid == request["gameuid"].textOr() &&
                      authCodeOf(*account) == request["authcode"].toInt(),
                  "This session is not valid; log in again.");
        return std::move(*account);
    }

    // Does not save the new account itself. Both callers do so within the transaction that is open
    // here, so the enrolment, the first raid and the account are committed together.
    Account findOrEnrol(const std::string& uid) {
        if (std::optional<Account> known = _store.findByUid(uid)) {
            return std::move(*known);
        }
        // It must come back from the save byte for byte.
        const bool isPlainText = parseJson(toJson(uid)) == Value(uid);
        authorize(!uid.empty() && uid.size() <= MAX_UID_LENGTH && isPlainText,
                  "The user id is not valid.");
        Account account;
        account.uid = uid;
        // Follows the check of the user id, so that a refused id is never enrolled. The raid's log
        // entry below needs the number.
        account.gameuid = _store.enrol(uid);
        account.coin = STARTING_STOCK;
        account.oil = STARTING_STOCK;
        account.points = STARTING_GEMS;
        account.troops[_catalogue.troops().begin()->first] = STARTING_TROOPS;
        account.campaignMap = rules::BattleMapInfo::FIRST_MAP_ID;
        account.base = startingBase(_catalogue);
        for (Building& building : account.base.buildings) {
            building.harvestTime = _now - STARTING_PRODUCTION;
        }
        // Comes after the stock and the base are set, because the raid is made from this account.
        const Defence raid = firstRaid(_catalogue, account, drawRaiderName(_random), _now);
        _store.logDefence(account.gameuid, defenceRecord(raid));
        return account;
    }

    // The level is derived from the experience at every save, so the two cannot drift apart in the
    // store.
    void save(const Account& account) { _store.save(account, _catalogue.playerLevel(account.exp)); }

    const Catalogue _catalogue;
    const CommandTable _commands = allCommands();
    Store _store;
    Secrets _secrets;
    std::function<double()> _clock;
    std::mt19937 _random;
    std::mutex _mutex;
    // Valid only while the lock from begin is held.
    Seconds _now = 0;
};

Gateway::Gateway(GatewayOptions options)
    : _dispatcher(std::make_unique<Dispatcher>(std::move(options))) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Dispatcher to
// destroy it.
Gateway::~Gateway() = default;

std::string Gateway::handle(std::string_view query, std::string_view body) {
    AMFMessage call;
    try {
        call = readCall(body);
    } catch (const AmfError& error) {
        // The packet's own response URI is not known when reading fails, so a fixed one stands in.
        return replyPacket("/0", "/onStatus",
                           errorData(Refusal(Refusal::Code::Malformed, error.what())));
    }
    // Refused commands also come back as "/onResult"; their status of 0 tells them apart. Decoding
    // was done before the dispatcher's lock, so it holds nobody up.
    return replyPacket(call.responseURI, "/onResult",
                       _dispatcher->answer(call.body["request"], Attempt(query)));
}

const Catalogue& Gateway::catalogue() const {
    return _dispatcher->catalogue();
}

std::optional<Account> Gateway::account(const std::string& uid) {
    return _dispatcher->account(uid);
}

void Gateway::editAccount(const std::string& uid, const std::function<void(Account&)>& edit) {
    _dispatcher->editAccount(uid, edit);
}

} // namespace tavrenn::gateway
