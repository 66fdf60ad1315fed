#pragma once

#include "game/util/CCColors.h"
#include "game/view/components/buttons/AbstractButton.h"

namespace tavrenn {

class TextField;

/// A button that lays a caption over a skin, widening the skin to suit. Changes show on the next
/// frame. Without a skin it shows only its caption.
class GameSkinButton : public AbstractButton {
public:
    /// With a skin of the window library, by name.
    GameSkinButton(std::string skinName, std::string label, Callback action,
                   std::string hoverLabel = {});
    GameSkinButton(Ref<DisplayObject> skin, std::string label, Callback action,
                   std::string hoverLabel = {});

    void setLabelText(std::string text);
    void setlabelText2(std::string text, Rgb color = CCColors::BLACK);
    void setButtonSkinClass(std::string skinName);
    void setClickFunction(Callback action) { _action = std::move(action); }
    const std::string& getHoverLabel() const { return _hoverLabel; }

    void setEnabled(bool enabled) override;

protected:
    void init() override;
    void onClick(MouseEvent& event) override;

private:
    void scheduleLayout();
    void layOut();
    void fitCaption(TextField& caption);
    void showState();

    std::string _skinName;
    Ref<DisplayObject> _skin;
    std::string _label;
    Rgb _labelColor = CCColors::WHITE;
    Callback _action;
    std::string _hoverLabel;
};

} // namespace tavrenn
