#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <type_traits>

namespace tavrenn {

/// Something to call later.
using Callback = std::function<void()>;

/// Calls a method of `owner`, or a lambda, with the arguments, or with none if it takes none.
template <class Owner, class Handler, class... Args>
void callHandler(Owner* owner, const Handler& handler, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
            (owner->*handler)(std::forward<Args>(args)...);
        } else {
            (owner->*handler)();
        }
    } else if constexpr (std::is_invocable_v<const Handler&, Args...>) {
        handler(std::forward<Args>(args)...);
    } else {
        handler();
    }
}

/// A callable, for any `std::function` without a result, that does nothing once `owner` is gone.
/// This is the form for callbacks that are stored: a button's action, a window's close callback.
/// The handler is a method of the owner or a lambda that captures it.
template <class Owner, class Handler>
auto weakCall(Owner* owner, Handler handler) {
    return [weak = owner->weak_from_this(), owner, handler](auto&&... args) {
        if (const auto held = weak.lock()) {
            callHandler(owner, handler, std::forward<decltype(args)>(args)...);
        }
    };
}

/// Like `weakCall`, but keeps `owner` alive: the form for pending work, which ends by itself.
template <class Owner, class Handler>
auto strongCall(Owner* owner, Handler handler) {
    return [held = owner->shared_from_this(), owner, handler](auto&&... args) {
        callHandler(owner, handler, std::forward<decltype(args)>(args)...);
    };
}

} // namespace tavrenn
