#pragma once

#include "gateway/Account.h"
#include "gateway/Secrets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavrenn::gateway {

class Catalogue;

struct GatewayOptions {
    /// The path of "database.local.xml".
    std::string databaseFile;
    /// Where the accounts are saved; made if missing. When empty they last only for this run.
    std::string dataDir;
    Secrets secrets;
    /// Milliseconds since the epoch. The system clock when not given.
    std::function<double()> clock;
    /// Makes opponents and rewards repeat from run to run.
    std::optional<std::uint32_t> seed;
};

/// The game server without its network: request bytes in, reply bytes out.
///
/// A request either takes effect as a whole and is on disk before the reply is returned, or gets
/// an error reply and changes nothing. Every operation may be called from any thread.
class Gateway {
public:
    /// Larger requests are refused unread. The log of a long battle takes a tenth of this.
    static constexpr std::size_t MAX_REQUEST_BYTES = 2 << 20;

    /// Throws `std::runtime_error`, with a message for the user, when the game database or the
    /// save cannot be used.
    explicit Gateway(GatewayOptions options);
    ~Gateway();

    /// Answers one POST; `query` is the URL's part after the "?". A refused command's entry has
    /// status 0, and its data holds an "errorCode" and a "message".
    std::string handle(std::string_view query, std::string_view body);

    const Catalogue& catalogue() const;

    /// The account of a device user id as it stands now, if there is one.
    std::optional<Account> account(const std::string& uid);

    /// Changes an account behind the rules' back, for tests and the benchmark. The account is
    /// made first if it does not exist. A running client sees the change at its next reload.
    ///
    ///     gateway.editAccount("ann", [&](Account& account) {
    ///         account.base = topLevelBase(gateway.catalogue());
    ///         account.troops["910101"] = 150;
    ///     });
    void editAccount(const std::string& uid, const std::function<void(Account&)>& edit);

private:
    class Dispatcher;
    std::unique_ptr<Dispatcher> _dispatcher;
};

} // namespace tavrenn::gateway
