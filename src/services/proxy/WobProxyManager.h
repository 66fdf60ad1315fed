#pragma once

#include "platform/core/Scope.h"
#include "platform/value/Value.h"

#include <functional>
#include <map>
#include <optional>

namespace tavrenn {

/// A member of the social network.
struct SnsUser {
    std::string id;
    std::string name;
    std::string photoSmall;
    /// Empty for one who does not play the game.
    std::string gameuid;
};

using ContainerReply = std::function<void(const Value&)>;

/// A social network's side of the game: a set of functions and values known by name.
class SocialContainer {
public:
    virtual ~SocialContainer() = default;

    virtual void call(std::string_view function, const Value::List& arguments,
                      ContainerReply reply) = 0;
    virtual std::string text(std::string_view member) const = 0;
};

/// The page that embeds the game, where there is one; found through `Port<HostPage>`.
class HostPage {
public:
    virtual ~HostPage() = default;

    virtual void call(std::string_view function, const Value::List& arguments) = 0;
    virtual void addCallback(std::string_view name, ContainerReply callback) = 0;
};

/// What the free-gift page needs. The auth key is a secret.
struct PortalSettings {
    std::string address;
    std::string gameKey;
    std::string userId;
    std::string authKey;
};

/// The game's one door to a social container. Until `init` gives it one, which never happens on a
/// device, its operations do nothing and their callbacks are never called.
class WobProxyManager {
public:
    static constexpr const char* CONTAINERMODE = "CONTAINERMODE";
    static constexpr const char* SDKMODE = "SDKMODE";

    explicit WobProxyManager(SingleKey) {}
    static WobProxyManager& instance() { return single<WobProxyManager>(); }

    void init(std::string mode, Ref<SocialContainer> container);
    const std::string& mode() const { return _mode; }

    const std::optional<SnsUser>& snsUser() const { return _snsUser; }
    void setSnsUser(std::optional<SnsUser> user) { _snsUser = std::move(user); }
    std::string appId() const;
    std::string authKey() const;
    const SnsUser* getUserByGameUId(std::string_view gameuid) const;
    const SnsUser* getUserBySNSUId(std::string_view id) const;

    void getUserProfile(ContainerReply callback, const Value& userId = nullptr);
    void isVip(ContainerReply callback, const Value& userId = nullptr);
    void getFriendsInfo(ContainerReply callback);
    void getAppFriendsInfo(ContainerReply callback);
    /// No container offers this.
    void getUsersProfiles(const ContainerReply&, const std::vector<std::string>&) {}
    void reLoadGame();
    void showInviteFriends(ContainerReply callback = {});
    void showPayments();
    void trackPageview(const std::string& page);
    void trackEvent(const std::string& category, const std::string& action,
                    const Value& label = nullptr, double value = 0);
    void trackEventByXC(const std::string& name, const Value::List& values, int number);
    void trackTransaction(const Value& transaction, int number, bool flag = false);

    /// These two talk to the host page whatever the mode, and do nothing without one.
    void showFreeGift();
    void qzoneBuy(const std::string& address, ContainerReply onSuccess);

    PortalSettings portal;
    std::map<std::string, SnsUser> snsUsers;
    std::map<std::string, SnsUser> snsFriends;
    std::vector<SnsUser> snsAppFriends;

private:
    SocialContainer* container() const;
    void forward(std::string_view function, const Value::List& arguments = {},
                 ContainerReply reply = {});

    std::string _mode;
    Ref<SocialContainer> _proxy;
    std::optional<SnsUser> _snsUser;
};

} // namespace tavrenn
