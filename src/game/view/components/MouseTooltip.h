#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace tavrenn {

class TextField;

/// A box that follows the pointer for as long as it is on the stage, and stays inside it.
class AbstractMouseTooltip : public Sprite {
public:
    static constexpr double PADDING_X = 5;
    static constexpr double PADDING_Y = 3;
    static constexpr double OFFSET_X = 10;
    static constexpr double OFFSET_Y = 10;
    static constexpr double STAGE_PADDING = 5;

    /// Hooks for tooltips that come and go by themselves.
    virtual void show(bool /*follow*/ = true) {}
    virtual void hide() {}

protected:
    void init() override;

    bool _followsMouse = true;

private:
    void follow();
};

/// A text in a rounded box.
class HoverTooltip : public AbstractMouseTooltip {
public:
    explicit HoverTooltip(SingleKey) {}
    static HoverTooltip& getInstance() { return single<HoverTooltip>(); }

    /// With a width above 0, a text that is longer wraps.
    void updateLabel(std::string_view markup, double width = 0);

protected:
    void init() override;

private:
    Ref<TextField> _label;
};

} // namespace tavrenn
