#pragma once

#include "platform/display/Sprite.h"

namespace tavrenn {

/// The backdrop of a window or a card: of a fixed size, and blank until it is given a fill. A fill
/// replaces what was drawn, while pictures stack. It takes no pointer input.
class PanelBackground : public Sprite {
public:
    static constexpr Rgb DEFAULT_OUTER_FILL_COLOR = 0x666666;

    PanelBackground(double width, double height, double lineWidth = 2, double cornerRadius = 20)
        : _width(width), _height(height), _lineWidth(lineWidth), _cornerRadius(cornerRadius) {}

    double width() const override { return _width; }
    double height() const override { return _height; }

    /// Stretches any picture over the panel.
    void setBitmapFill(const Ref<BitmapData>& picture);
    void setWhiteFill();
    void setPanelFillColor(Rgb color);

    /// The shop's category card and its item card.
    void setShopPanelFirstBitmap();
    void setShopPanelBitmap();
    void setShopPanelDarkBitmap() { setShopPanelBitmap(); }
    void setGeneralPopupBitmap();
    /// The general window with an inset for text in its lower half.
    void setInfoPopupFillColor();
    void setConfirmPopupBitmap();
    /// Covers the whole stage.
    void setShopPopupBitmap();
    void setShopPopupFillColor();

protected:
    void init() override;

private:
    void addPicture(const Ref<DisplayObject>& picture);

    double _width;
    double _height;
    double _lineWidth;
    double _cornerRadius;
};

} // namespace tavrenn
