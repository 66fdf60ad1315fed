#pragma once

#include "game/view/components/labels/TimeCTUI.h"
#include "platform/core/Callback.h"

namespace tavrenn {

/// The top of the battle's HUD: the button that ends the battle, over a captioned countdown.
class BattleTopUI : public Sprite {
public:
    static constexpr double WIDTH = 200;

    /// The caption, by its key in the text store.
    void setInfo(std::string_view key);
    /// Replaces the running countdown, and what was to happen at its end.
    void startReadTime(const TimePeriod& period, Callback onZero,
                       TimeCTUI::Mode mode = TimeCTUI::Mode::Plain,
                       std::string_view infoKey = "game_begin_in");
    void stop();

    /// Set by every `startReadTime`, and not cleared by `stop`. It holds off the battle's
    /// countdown.
    bool isStarting() const { return _isStarting; }
    void setStarting(bool starting) { _isStarting = starting; }

    /// Whether the player has ended this battle with the button.
    bool isPauseToEnd() const { return _isPauseToEnd; }
    void setPauseToEnd(bool ended) { _isPauseToEnd = ended; }

    double width() const override { return WIDTH; }

protected:
    void init() override;

private:
    void onEndBattle();
    void onZero();

    Ref<TextField> _info;
    Ref<TimeCTUI> _countdown;
    Callback _onZero;
    bool _isStarting = false;
    bool _isPauseToEnd = false;
};

} // namespace tavrenn
