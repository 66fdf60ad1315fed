#pragma once

#include "game/view/popup/Popup.h"

namespace tavrenn {

class BitmapData;
class MovieClip;
class TextField;

/// A window built round a skin of the window library, whose named children are its controls.
class GeneralPopup : public Popup {
public:
    static constexpr char DEFAULT_SKIN[] = "DefaultPopup";

    /// A skin that the library lacks is replaced by the default one, so that the window can always
    /// be seen and closed. A side of 0 is taken from the skin.
    explicit GeneralPopup(std::string_view skinName = DEFAULT_SKIN, double width = 0,
                          double height = 0, bool registersCloseButton = true);
    /// A blank window, without a close button, for a subclass that shows a picture of that size.
    explicit GeneralPopup(const BitmapData& picture, double width = 0, double height = 0);

protected:
    void init() override;
    /// Makes a child of the skin a button, if the skin has it.
    void registerButton(std::string_view childName, Callback action, std::string_view caption = {},
                        std::string hoverLabel = {});
    /// Makes the skin's "CloseButton" a button.
    void registerCloseBtn();
    /// The close button's action.
    virtual void clickToClose();

    /// The skin's "TitleText"; null when it has none.
    Ref<TextField> titleText() const;
    void setTitle(std::string_view title);
    /// Puts the child over a picture of the skin, that far from its corner.
    void addBitmapChild(const DisplayObject& picture, const Ref<DisplayObject>& child,
                        Point offset = {});

    Ref<MovieClip> _currentlyMC;

private:
    GeneralPopup(Ref<MovieClip> skin, double width, double height, bool registersCloseButton);

    bool _registersCloseButton;
};

} // namespace tavrenn
