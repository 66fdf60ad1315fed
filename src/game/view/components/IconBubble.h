#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

/// An icon in a speech bubble, shown as one picture that bubbles of the same icon share.
class IconBubble : public Sprite, public IDisposable {
public:
    explicit IconBubble(Ref<DisplayObject> icon = nullptr, bool square = true)
        : _icon(std::move(icon)), _square(square) {}

    void setIcon(Ref<DisplayObject> icon);
    /// `CCColors::RED` gives the red bubble, and any other colour the plain one.
    void setContentColor(Rgb color);
    void setOutlineColor(Rgb color);

    const Ref<BitmapData>& picture() const { return _body->bitmapData(); }
    void dispose() override { _icon = nullptr; }

protected:
    void init() override;

private:
    void refresh();
    Ref<BitmapData> compose() const;

    Ref<DisplayObject> _icon;
    bool _square;
    Rgb _contentColor = 0xCCCC00;
    Rgb _outlineColor = 0x00CCCC;
    Ref<Bitmap> _body;
};

} // namespace tavrenn
