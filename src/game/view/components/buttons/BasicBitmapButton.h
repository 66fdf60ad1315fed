#pragma once

#include "game/util/CCColors.h"
#include "game/view/components/buttons/AbstractButton.h"

namespace tavrenn {

class BasicLabel;
class VBox;

/// A button of its skin's size, with an icon above a caption, both optional and centred on it.
/// A caption too long for the skin is set smaller.
class BasicBitmapButton : public AbstractButton {
public:
    /// Give the action as `weakCall(this, &Window::onBuy)`.
    BasicBitmapButton(std::string label, Callback action, Ref<DisplayObject> skin,
                      Rgb labelColor = CCColors::DARK_BLUE, double labelSize = 14,
                      Ref<DisplayObject> icon = nullptr);

    const Ref<DisplayObject>& spriteSheetImage() const { return _spriteSheetImage; }
    /// The caption; empty without one.
    std::string labelText() const;
    /// Does nothing on a button that was made without a caption.
    void setLabel(std::string_view text);
    void setLabelColor(Rgb color);
    /// Hangs a small picture, such as a price's coin, half over the right edge. Null adds nothing.
    void addEdgeIcon(const Ref<DisplayObject>& icon);

    void repositionVbox();
    /// Paints a picture beneath the skin.
    void drawBg(const Ref<BitmapData>& picture);

    /// The size that the button reports, whatever its scale. Setting it scales nothing.
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void init() override;
    void onClick(MouseEvent& event) override;
    /// Fills `_vbox`: the icon, then the caption.
    virtual void addVChildren();

    Ref<DisplayObject> _spriteSheetImage;
    Ref<DisplayObject> _icon;
    Ref<BasicLabel> _label;
    Ref<VBox> _vbox;

private:
    void fitLabel();

    Callback _clickCallBack;
    std::string _initialLabel;
    Rgb _labelColor;
    double _labelSize;
    double _width = 0;
    double _height = 0;
};

/// The usual button: a white caption on a face of the icon atlas.
Ref<BasicBitmapButton> textButton(std::string label, Callback action,
                                  std::string_view face = "button_164_80", double scale = 1,
                                  double labelSize = 22);
/// A picture that is a button.
Ref<BasicBitmapButton> iconButton(Ref<DisplayObject> face, Callback action);

} // namespace tavrenn
