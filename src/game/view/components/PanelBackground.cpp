/*
 * Gives a panel its backdrop in one of several looks, either drawn into the sprite's own graphics
 * or added as picture children. The setters clear the earlier drawing first, the picture ones
 * through `addPicture`. Most looks are sized by `_width` and `_height`, while the shop popup's
 * bitmap look takes the size of the stage.
 */
#include "game/view/components/PanelBackground.h"

#include "game/GameLayers.h"
#include "game/util/CCColors.h"
#include "game/view/components/Layout.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {

void PanelBackground::init() {
    setInteractive(false);
}

void PanelBackground::addPicture(const Ref<DisplayObject>& picture) {
    graphics().clear();
    addChild(picture);
}

void PanelBackground::setBitmapFill(const Ref<BitmapData>& picture) {
    graphics().clear();
    // An empty picture would mean dividing by zero below. The panel then stays without a fill.
    if (picture && !picture->rect().isEmpty()) {
        // A picture 50 wide on a panel of 200 is scaled by 4, so one copy covers the whole width.
        const Matrix stretch =
            Matrix::scaling(_width / picture->width(), _height / picture->height());
        graphics()
            .beginBitmapFill(picture, stretch, false)
            .drawRect(0, 0, _width, _height)
            .endFill();
    }
}

void PanelBackground::setWhiteFill() {
    graphics().clear().lineStyle(_lineWidth, CCColors::WHITE).beginFill(CCColors::WHITE);
    graphics().drawRect(0, 0, _width, _height).endFill();
}

void PanelBackground::setPanelFillColor(Rgb color) {
    graphics().clear().lineStyle(_lineWidth, CCColors::BLACK).beginFill(color);
    graphics().drawRoundRect(0, 0, _width, _height, _cornerRadius).endFill();
    // The second outline lies one pixel further in on each side, hence the 2 taken off both sizes,
    // and leaves a dark rim around the white one.
    graphics().lineStyle(_lineWidth, CCColors::WHITE).beginFill(color);
    graphics().drawRoundRect(1, 1, _width - 2, _height - 2, _cornerRadius).endFill();
}

void PanelBackground::setShopPanelFirstBitmap() {
    addPicture(guiPicture("shopitempanel", _width, _height));
}

void PanelBackground::setShopPanelBitmap() {
    // Keeps the picture's own size, unlike the look above.
    addPicture(guiPicture("shopitempanel_2_light"));
}

void PanelBackground::setGeneralPopupBitmap() {
    addPicture(guiPanel("general_bg", _width, _height));
}

void PanelBackground::setInfoPopupFillColor() {
    setGeneralPopupBitmap();
    const auto inset = add(guiPanel("info_text_bg", _width * 0.9, _height * 0.4));
    // The inset hangs from the panel's middle. On 400 by 300 it measures 360 by 120 and lies at
    // 20, 150, which leaves 30 free beneath it.
    alignIn(*inset, {0, _height / 2, _width, _height / 2}, Anchor::Top);
}

void PanelBackground::setConfirmPopupBitmap() {
    addPicture(guiPanel("confirm_dlg_bg", _width, _height));
}

void PanelBackground::setShopPopupBitmap() {
    const auto backdrop = make<Bitmap>(ViewFactory::shopBgBitmap());
    backdrop->setWidth(GameLayers::stageWidth());
    backdrop->setHeight(GameLayers::stageHeight());
    addPicture(backdrop);

    // Its ends lie just outside the stage.
    constexpr double OVERHANG = 2;
    // Added after the backdrop so that it lies on top. On a stage of 800 it runs from -2 to 802.
    add(at(-OVERHANG, 0, guiPicture("shop_top")))
        ->setWidth(GameLayers::stageWidth() + 2 * OVERHANG);
}

void PanelBackground::setShopPopupFillColor() {
    constexpr double BAND = 80;
    constexpr double HIGHLIGHT = 30;

    Graphics& pen = graphics().clear();
    pen.lineStyle(_lineWidth, CCColors::BLACK).beginFill(DEFAULT_OUTER_FILL_COLOR);
    pen.drawRoundRect(0, 0, _width, _height, 5).endFill();
    // One band at the top and one at the bottom: a height of 400 puts them at 0 and 320.
    for (const double top : {0.0, _height - BAND}) {
        pen.lineStyle(2, CCColors::BLACK).beginFill(0xCCCCCC);
        pen.drawRoundRect(0, top, _width, BAND, 10).endFill();
        // The highlight covers the upper 30 of the band's 80. The line is switched off first, or
        // the band's black outline would be drawn around it as well.
        pen.noLine().beginFill(CCColors::WHITE, 0.2);
        pen.drawRoundRect(0, top, _width, HIGHLIGHT, 10).endFill();
    }
}

} // namespace tavrenn
