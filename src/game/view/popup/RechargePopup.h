#pragma once

#include "game/model/ResourceChange.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/GenericPopup.h"
#include "platform/core/Scope.h"
#include "platform/display/Stage.h"

/// The two windows that top a resource up outside the shop.
namespace tavrenn {

class ScrollList;
struct GestureEvent;

/// The gem packs, six to a page. A swipe turns the page and a tap starts the pack's payment.
class RechargePopup : public GeneralPopup {
public:
    explicit RechargePopup(SingleKey) : GeneralPopup("RechargePopup") {}
    static RechargePopup& instance() { return single<RechargePopup>(); }

    void activate() override;
    void deactivate() override;

    ScrollList& list() const { return *_list; }

protected:
    void init() override;

private:
    void onSwipe(const GestureEvent& swipe);

    Ref<ScrollList> _list;
    bool _takesSwipes = false;
    /// What the camera had, to be given back when the window closes.
    std::optional<Stage::TouchMode> _previousTouchMode;
};

/// Shows what the player is missing. It is made for one showing.
class NeedResourcePopup : public GenericPopup {
public:
    using Confirmed = std::function<void(int)>;

    explicit NeedResourcePopup(ResourceChange needs, Confirmed callback = {})
        : _needs(std::move(needs)), _callback(std::move(callback)) {}

    /// Calls back with 0, the first time only, and closes.
    void confirm();
    void close() { onClickClose(); }

protected:
    void init() override;

private:
    ResourceChange _needs;
    Confirmed _callback;
};

} // namespace tavrenn
