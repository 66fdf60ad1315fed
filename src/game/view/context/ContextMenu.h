#pragma once

#include "game/view/components/buttons/AbstractButton.h"

#include <string>

/// The parts of a menu of actions over a building.
namespace tavrenn {

namespace ContextMenuAction {
inline constexpr char MOVE[] = "ContextMenuAction.MOVE";
inline constexpr char ROTATE[] = "ContextMenuAction.ROTATE";
inline constexpr char SELL[] = "ContextMenuAction.SELL";
inline constexpr char UPGRADE[] = "ContextMenuAction.UPGRADE";
inline constexpr char MUG[] = "ContextMenuAction.MUG";
inline constexpr char SPEED_UP[] = "ContextMenuAction.SPEED_UP";
inline constexpr char FINISH_BUILDING[] = "ContextMenuAction.FINISH_BUILDING";
inline constexpr char VISIT_BANK[] = "ContextMenuAction.VISIT_BANK";
} // namespace ContextMenuAction

/// A pill with a label and an optional icon, which lights up under the pointer.
class ContextMenuItem : public AbstractButton {
public:
    static constexpr double DEFAULT_WIDTH = 108;
    static constexpr double DEFAULT_HEIGHT = 28;

    ContextMenuItem(std::string id, std::string label, Ref<DisplayObject> icon = nullptr)
        : _id(std::move(id)), _caption(std::move(label)), _icon(std::move(icon)) {}

    /// One of `ContextMenuAction`.
    const std::string& id() const { return _id; }
    double height() const override { return DEFAULT_HEIGHT; }

protected:
    void init() override;
    virtual void setHighlighted(bool highlighted);
    const Ref<DisplayObject>& icon() const { return _icon; }

private:
    void drawPill(bool highlighted);
    void addLabel();
    void addIcon();

    std::string _id;
    std::string _caption;
    Ref<DisplayObject> _icon;
    Ref<Shape> _background;
    Ref<Shape> _border;
    Ref<Sprite> _label;
};

/// An item whose icon is a clip with three frames: idle, under the pointer and pressed.
class ContextMenuButton : public ContextMenuItem {
public:
    using ContextMenuItem::ContextMenuItem;

protected:
    void setHighlighted(bool highlighted) override;
    void onClickDown(MouseEvent& event) override;
    void onClickUp(MouseEvent& event) override;

private:
    void showIconFrame(int frame);
};

class SpeedUpContextButton : public ContextMenuButton {
public:
    SpeedUpContextButton();
};

} // namespace tavrenn
