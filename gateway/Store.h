#pragma once

#include "gateway/Account.h"
#include "platform/value/Value.h"

#include <memory>
#include <stdexcept>

struct sqlite3;

namespace tavrenn::gateway {

/// The save cannot be read or written. The message is for the user.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One attack in a player's defence log.
struct DefenceEntry {
    std::int64_t id = 0;
    bool isAvenged = false;
    /// As the client reads it.
    Value record;
};

/// The accounts, in an SQLite file. Every operation may throw `StoreError`.
class Store {
public:
    static constexpr char FILE_NAME[] = "accounts.sqlite";
    /// How many attacks a defence log goes back.
    static constexpr int DEFENCE_LOG_LENGTH = 10;

    /// Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void commit();

    private:
        Store& _store;
    };

    /// Opens or makes the save in a folder; the empty text keeps it in memory. A file that is not
    /// a sound save is left untouched.
    explicit Store(const std::string& dataDir);

    std::optional<Account> findByUid(const std::string& uid);
    std::optional<Account> findByGameuid(const std::string& gameuid);
    /// The game user ids of those who have played, are within `reach` levels and have no shield.
    std::vector<std::string> openToAttack(int level, int reach, Seconds now);
    /// Reserves a game user id for a new account.
    std::string enrol(const std::string& uid);
    void save(const Account& account, int level);

    /// Newest first.
    std::vector<DefenceEntry> defenceLog(const std::string& gameuid);
    void logDefence(const std::string& gameuid, const Value& record);
    void markAvenged(std::int64_t entryId);

    /// False when the token has been redeemed before.
    bool redeem(const std::string& paymentToken);

private:
    class Statement;

    void open(const std::string& location);
    void execute(const char* sql);
    std::optional<Account> readAccount(Statement& query);
    [[noreturn]] void fail(const std::string& reason) const;

    std::string _location;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace tavrenn::gateway
