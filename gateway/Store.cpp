/*
 * Keeps accounts, defence logs and redeemed payments in one SQLite database. An account is stored
 * as JSON text, beside the few columns that queries filter by. Each query is a short-lived
 * Statement, which binds its parameters and is then stepped; errors in preparing, binding or
 * stepping end in Store::fail, which throws. Apart from open, the methods start no transaction, so
 * a caller that needs several calls to succeed or fail together must hold a Transaction around
 * them.
 */
#include "gateway/Store.h"

#include "gateway/AccountJson.h"
#include "platform/value/Convert.h"
#include "platform/value/Json.h"
#include "rules/Signing.h"

#include <sqlite3.h>

#include <filesystem>

namespace tavrenn::gateway {
namespace {

// Must equal the user_version that SCHEMA sets; otherwise a new save would be refused the next
// time it is opened.
constexpr int FORMAT_VERSION = 1;
constexpr int BUSY_WAIT_MILLIS = 2000;

constexpr char SCHEMA[] = R"(
    CREATE TABLE accounts (
        gameuid INTEGER PRIMARY KEY,
        uid TEXT NOT NULL UNIQUE,
        level INTEGER NOT NULL DEFAULT 0,
        safe_until INTEGER NOT NULL DEFAULT 0,
        state TEXT NOT NULL DEFAULT '');
    CREATE TABLE defences (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        defender TEXT NOT NULL,
        avenged INTEGER NOT NULL DEFAULT 0,
        record TEXT NOT NULL);
    CREATE INDEX defences_by_defender ON defences (defender);
    CREATE TABLE payments (digest TEXT PRIMARY KEY);
    PRAGMA user_version = 1;
)";

} // namespace

/// A query with its parameters bound, to step through.
class Store::Statement {
public:
    template <class... Parameters>
    Statement(Store& store, const char* sql, const Parameters&... parameters) : _store(store) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(store._database.get(), sql, -1, &prepared, nullptr));
        _statement.reset(prepared);
        // SQLite numbers parameters from 1, hence the increment before each use. A query without
        // parameters leaves the index unused.
        [[maybe_unused]] int index = 0;
        (bind(++index, parameters), ...);
    }

    /// Runs up to the next row; false when there is none.
    bool step() {
        const int result = sqlite3_step(_statement.get());
        // A row and the end of the rows are both normal results, but neither is SQLITE_OK, so
        // check would throw on them.
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            check(result);
        }
        return result == SQLITE_ROW;
    }

    std::int64_t integer(int column) const {
        return sqlite3_column_int64(_statement.get(), column);
    }

    std::string text(int column) const {
        // The length comes from SQLite, so zero bytes inside the text survive, and an empty column
        // gives an empty string. Integer columns arrive as decimal digits, which openToAttack and
        // open rely on.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(_statement.get(), column)};
    }

private:
    void bind(int index, std::int64_t number) {
        check(sqlite3_bind_int64(_statement.get(), index, number));
    }

    void bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text. Callers pass temporaries, which may be gone
        // by the time the statement is stepped.
        check(sqlite3_bind_text64(_statement.get(), index, text.data(), text.size(),
                                  SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    void check(int result) const {
        if (result != SQLITE_OK) {
            _store.fail(sqlite3_errmsg(_store._database.get()));
        }
    }

    Store& _store;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

Store::Transaction::Transaction(Store& store) : _store(store) {
    // IMMEDIATE takes the write lock now instead of at the first write, so a competing writer is
    // met before any work is done.
    _store.execute("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so nothing happens after a commit, and a
    // failed commit is still rolled back. Store::execute is avoided because it can throw, which a
    // destructor must not.
    if (sqlite3_get_autocommit(_store._database.get()) == 0) {
        sqlite3_exec(_store._database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Store::Transaction::commit() {
    _store.execute("COMMIT");
}

Store::Store(const std::string& dataDir) : _database(nullptr, sqlite3_close) {
    if (dataDir.empty()) {
        open(":memory:");
        return;
    }
    std::error_code error;
    // The error code overload keeps a filesystem exception from escaping in place of StoreError. A
    // folder that already exists is no error.
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        throw StoreError("The folder " + dataDir + " cannot be made: " + error.message() + ".");
    }
    open(std::filesystem::absolute(dataDir) / FILE_NAME);
}

void Store::open(const std::string& location) {
    _location = location;
    sqlite3* database = nullptr;
    const int result = sqlite3_open(location.c_str(), &database);
    // SQLite usually hands back a handle even when opening fails, and it must be closed, so it is
    // owned before the result is checked.
    _database.reset(database);
    if (result != SQLITE_OK) {
        fail(sqlite3_errstr(result));
    }
    // SQLite may fall back to read-only access when a file cannot be written; without this check
    // that would surface later, at a write.
    if (sqlite3_db_readonly(database, "main") == 1) {
        fail("it is read-only");
    }
    // Set before the transaction below, which may have to wait for another process's lock.
    sqlite3_busy_timeout(database, BUSY_WAIT_MILLIS);

    const auto answerTo = [&](const char* sql) {
        Statement query(*this, sql);
        return query.step() ? query.text(0) : "";
    };
    // The checks and the creation share one transaction, so two processes cannot both create the
    // tables, and a failure on the way leaves no half-made save.
    Transaction transaction(*this);
    if (answerTo("PRAGMA quick_check(1)") != "ok") {
        fail("it is damaged");
    }
    if (answerTo("SELECT count(*) FROM sqlite_master") == "0") {
        execute(SCHEMA);
    } else if (toInt(answerTo("PRAGMA user_version")) != FORMAT_VERSION) {
        fail("it was not written by this version of the game");
    }
    transaction.commit();
}

void Store::execute(const char* sql) {
    if (sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(sqlite3_errmsg(_database.get()));
    }
}

void Store::fail(const std::string& reason) const {
    throw StoreError("The save " + _location + " cannot be used: " + reason + ".");
}

std::optional<Account> Store::readAccount(Statement& query) {
    if (!query.step()) {
        return std::nullopt;
    }
    std::optional<Account> account = accountFromJson(query.text(0));
    if (!account) {
        fail("an account in it is damaged");
    }
    return account;
}

std::optional<Account> Store::findByUid(const std::string& uid) {
    Statement query(*this, "SELECT state FROM accounts WHERE uid = ?", uid);
    return readAccount(query);
}

// The column's integer affinity turns the bound text into a number for the comparison. A raider's
// name is not a number, so it finds nothing.
std::optional<Account> Store::findByGameuid(const std::string& gameuid) {
    Statement query(*this, "SELECT state FROM accounts WHERE gameuid = ?", gameuid);
    return readAccount(query);
}

// Level 5 with reach 2 finds levels 3 to 7. Level 1 with reach 2 starts at -1, and the test for
// more than 0 then keeps out new accounts, which save stores as level 0. A shield that ends
// exactly now no longer counts.
std::vector<std::string> Store::openToAttack(int level, int reach, Seconds now) {
    Statement query(*this,
                    "SELECT gameuid FROM accounts WHERE level > 0 AND level BETWEEN ? AND ? "
                    "AND safe_until <= ? ORDER BY gameuid",
                    level - reach, level + reach, now);
    std::vector<std::string> found;
    while (query.step()) {
        found.push_back(query.text(0));
    }
    return found;
}

// The first id is 10001, and later ones follow the highest in use. As the integer primary key,
// gameuid is also the row id that SQLite reports back. The state stays empty until save fills it.
std::string Store::enrol(const std::string& uid) {
    Statement(*this,
              "INSERT INTO accounts (gameuid, uid) "
              "VALUES ((SELECT coalesce(max(gameuid), 10000) + 1 FROM accounts), ?)",
              uid)
        .step();
    return std::to_string(sqlite3_last_insert_rowid(_database.get()));
}

// Updates by uid, so an account that was not enrolled changes no row and raises no error.
void Store::save(const Account& account, int level) {
    const double shieldEnd =
        rules::shieldEndMillis(static_cast<int>(account.shieldStart), account.shieldUnits);
    Statement(*this, "UPDATE accounts SET level = ?, safe_until = ?, state = ? WHERE uid = ?",
              account.isNew ? 0 : level, toInt64(shieldEnd / 1000), accountToJson(account),
              account.uid)
        .step();
}

std::vector<DefenceEntry> Store::defenceLog(const std::string& gameuid) {
    Statement query(*this,
                    "SELECT id, avenged, record FROM defences WHERE defender = ? ORDER BY id DESC",
                    gameuid);
    std::vector<DefenceEntry> log;
    while (query.step()) {
        std::optional<Value> record = parseJson(query.text(2));
        if (!record) {
            fail("a defence log in it is damaged");
        }
        log.push_back({query.integer(0), query.integer(1) != 0, std::move(*record)});
    }
    return log;
}

void Store::logDefence(const std::string& gameuid, const Value& record) {
    Statement(*this, "INSERT INTO defences (defender, record) VALUES (?, ?)", gameuid,
              toJson(record))
        .step();
    // Trims after the insert, so the new entry counts. With eleven entries the offset skips the
    // newest ten and the oldest goes. LIMIT -1 means no limit; SQLite accepts OFFSET only after a
    // LIMIT.
    Statement(*this,
              "DELETE FROM defences WHERE id IN "
              "(SELECT id FROM defences WHERE defender = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
              gameuid, DEFENCE_LOG_LENGTH)
        .step();
}

void Store::markAvenged(std::int64_t entryId) {
    Statement(*this, "UPDATE defences SET avenged = 1 WHERE id = ?", entryId).step();
}

bool Store::redeem(const std::string& paymentToken) {
    Statement(*this, "INSERT OR IGNORE INTO payments VALUES (?)", rules::md5Hex(paymentToken))
        .step();
    // A digest that is already there makes the insert a no-op with 0 changes. No other write may
    // come between the two. If a surrounding Transaction rolls back, the token can be redeemed
    // again.
    return sqlite3_changes(_database.get()) > 0;
}

} // namespace tavrenn::gateway
