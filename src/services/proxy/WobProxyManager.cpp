/*
 * Passes the game's social calls on to a container by function name and looks up players in the
 * friend lists held here. Nearly all outgoing calls go through `forward`, which asks `container`
 * whether one may be used; `init` must therefore come first for them to have an effect. The
 * free-gift and purchase calls go round this path and speak to the host page directly.
 */
#include "services/proxy/WobProxyManager.h"

#include "services/utils/GameLog.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavrenn {

void WobProxyManager::init(std::string mode, Ref<SocialContainer> container) {
    _mode = std::move(mode);
    _proxy = std::move(container);
}

SocialContainer* WobProxyManager::container() const {
    // The mode decides, not just the pointer: a container handed to `init` under another mode
    // stays unused, and the callers see null.
    return _mode == CONTAINERMODE ? _proxy.get() : nullptr;
}

void WobProxyManager::forward(std::string_view function, const Value::List& arguments,
                              ContainerReply reply) {
    if (container()) {
        // An empty reply is replaced by a function that does nothing, so the container can call it
        // without a check; calling an empty `std::function` throws.
        container()->call(
            function, arguments, reply ? std::move(reply) : [](const Value&) {});
    }
}

std::string WobProxyManager::appId() const {
    return container() ? container()->text("appId") : "";
}

std::string WobProxyManager::authKey() const {
    return container() ? container()->text("authKey") : "";
}

const SnsUser* WobProxyManager::getUserByGameUId(std::string_view gameuid) const {
    // The text must match exactly, and the first match wins, so an empty id finds the first friend
    // who has no `gameuid`. The pointer leads into `snsAppFriends` and must not be kept across
    // changes to that list.
    const auto found = std::ranges::find(snsAppFriends, gameuid, &SnsUser::gameuid);
    return found != snsAppFriends.end() ? &*found : nullptr;
}

const SnsUser* WobProxyManager::getUserBySNSUId(std::string_view id) const {
    // The map's key is ignored and the user's own `id` is compared, so this is a walk through the
    // whole map rather than a keyed lookup.
    for (const auto& [key, user] : snsUsers) {
        if (user.id == id) {
            return &user;
        }
    }
    return nullptr;
}

void WobProxyManager::getUserProfile(ContainerReply callback, const Value& userId) {
    // A null `userId`, the default, is still passed on as the one argument.
    forward("getUserProfile", {userId}, std::move(callback));
}

void WobProxyManager::isVip(ContainerReply callback, const Value& userId) {
    forward("isVip", {userId}, std::move(callback));
}

void WobProxyManager::getFriendsInfo(ContainerReply callback) {
    forward("getFriendsInfo", {}, std::move(callback));
}

void WobProxyManager::getAppFriendsInfo(ContainerReply callback) {
    forward("getAppFriendsInfo", {}, std::move(callback));
}

void WobProxyManager::reLoadGame() {
    forward("reLoadGame");
}

void WobProxyManager::showInviteFriends(ContainerReply callback) {
    forward("showInviteFriends", {}, std::move(callback));
}

void WobProxyManager::showPayments() {
    forward("showPayments");
}

void WobProxyManager::trackPageview(const std::string& page) {
    forward("trackPageview", {page});
}

void WobProxyManager::trackEvent(const std::string& category, const std::string& action,
                                 const Value& label, double value) {
    forward("trackEvent", {category, action, label, value});
}

void WobProxyManager::trackEventByXC(const std::string& name, const Value::List& values,
                                     int number) {
    // `values` goes in as a single nested list, so the container gets three arguments however many
    // values there are.
    forward("trackEventByXC", {name, values, number});
}

void WobProxyManager::trackTransaction(const Value& transaction, int number, bool flag) {
    forward("trackTransaction", {transaction, number, flag});
}

void WobProxyManager::showFreeGift() {
    HostPage* page = Port<HostPage>::get();
    if (!page) {
        return;
    }
    const std::string address =
        fmt::format("{}?m=gift.list&gKey={}&uid={}&auth_key={}", portal.address, portal.gameKey,
                    portal.userId, portal.authKey);
    page->call("jump", {"customize", "index",
                        Value::object({{"index", "1"}, {"type", "request"}, {"u", address}})});
    // The address built above contains the auth key, so it must stay out of this console line.
    page->call("console.log", {"showFreeGift"});
}

void WobProxyManager::qzoneBuy(const std::string& address, ContainerReply onSuccess) {
    HostPage* page = Port<HostPage>::get();
    if (!page) {
        return;
    }
    // The callback is registered before the page opens, so it is already in place when the
    // purchase is reported.
    page->addCallback("buySuccessCallback", std::move(onSuccess));
    GameLog::printError("pppppppp");
    page->call("openBuyPage", {address});
}

} // namespace tavrenn
