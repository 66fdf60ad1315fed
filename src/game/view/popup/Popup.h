#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Loop.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class PanelBackground;
class Popup;

struct PopupEvent : Event {
    static constexpr EventType<PopupEvent> OPEN{"PopupEvent.OPEN"};
    static constexpr EventType<PopupEvent> CLOSE{"PopupEvent.CLOSE"};
    static constexpr EventType<PopupEvent> CANCEL{"PopupEvent.CANCEL"};
    static constexpr EventType<PopupEvent> FOCUS{"PopupEvent.FOCUS"};
    static constexpr EventType<PopupEvent> INVITE{"PopupEvent.INVITE"};
    static constexpr EventType<PopupEvent> OK{"PopupEvent.OK"};
    static constexpr EventType<PopupEvent> SKIP{"PopupEvent.SKIP"};

    PopupEvent(EventName type, Popup& subject) : Event(type), popup(&subject) {}

    Popup* popup;
};

/// With the last three a window goes to its position point, or to the centre when it has none.
enum class PopupAlign { Center, Top, Left, Right, Bottom };

/// The base of every window. It has the size that it was given, whatever it holds, and reaches the
/// screen only through the `PopupManager`. A subclass builds its content in `init()`, after calling
/// its base's, with the window's top left corner as the origin.
class Popup : public Sprite, public IDisposable {
public:
    Popup(double width, double height, PopupAlign align = PopupAlign::Center);

    /// When the window has arrived on screen.
    virtual void activate() {}
    /// When it leaves; possibly twice for one closing.
    virtual void deactivate() {}
    /// After every closing, possibly twice. A window that is shown again must keep its content.
    void dispose() override;

    /// Closes the window.
    virtual void onClickClose();
    /// Closes it after that time, unless such a timer is running already.
    void setCloseTime(double milliseconds = 2000);

    /// Scales the window down, if it is larger than the stage, and centres it.
    void resetPositionForSpecialScreen();
    /// Places the window anew, for a caller that has changed its background.
    void setBackgroud() { reposition(); }
    void setPositionPoint(std::optional<Point> point) { _positionPoint = point; }

    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The window in its own space, for the layout helpers.
    Rect area() const { return {0, 0, _width, _height}; }

    int id() const { return _id; }
    std::string toString() const;

protected:
    void init() override;
    /// Places the window: when it reaches the stage, and when its size or the stage's changes.
    virtual void reposition();
    void centerHorizontally(DisplayObject& child) const;

    /// The bottom child. A subclass chooses its fill.
    Ref<PanelBackground> _defaultBackground;
    PopupAlign _alginType;

private:
    void onAddedToStage();
    Point centredPosition() const;

    int _id;
    double _width;
    double _height;
    std::optional<Point> _positionPoint;
    TimeoutId _closeTimer = 0;
};

} // namespace tavrenn
