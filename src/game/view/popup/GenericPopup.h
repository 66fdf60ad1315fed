#pragma once

#include "game/util/CCColors.h"
#include "game/view/popup/Popup.h"

namespace tavrenn {

class BasicBitmapButton;
class TextField;

/// A window with a title and a close button, which stay above whatever is added to it.
class GenericPopup : public Popup {
public:
    static constexpr double DEFAULT_WIDTH = 600;
    static constexpr double DEFAULT_HEIGHT = 450;

    explicit GenericPopup(double width = DEFAULT_WIDTH, double height = DEFAULT_HEIGHT,
                          Rgb titleColor = CCColors::RED);

    const std::string& title() const;
    void setTitle(std::string_view title);

    /// Null when the window was made without one. It is named "close".
    const Ref<BasicBitmapButton>& closeButton() const { return _closeBtn; }
    void hideCloseButton();
    /// False takes the button off for good.
    void setUserCloseBtn(bool used);
    /// The content begins at the top of the window, under the title.
    double contentHeight() const { return height(); }

    void addChildAt(const Ref<DisplayObject>& child, int index) override;

protected:
    void init() override;
    void reposition() override;
    /// The close button's action.
    virtual void clickToClose();

    Ref<TextField> _titleField;
    /// A subclass's constructor may change these two.
    bool _userCloseBtn = true;
    Point _closeButtonOffset;

private:
    void placeTitle();

    Rgb _titleColor;
    Ref<BasicBitmapButton> _closeBtn;
};

} // namespace tavrenn
