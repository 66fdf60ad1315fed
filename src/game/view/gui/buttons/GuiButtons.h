#pragma once

#include "game/view/components/buttons/BasicBitmapButton.h"

namespace tavrenn {

class TextField;

/// The HUD's plain button: a white caption under an optional icon.
class GuiBitmapButton : public BasicBitmapButton {
public:
    GuiBitmapButton(std::string label, Callback action, Ref<DisplayObject> skin,
                    Ref<DisplayObject> icon = nullptr);
};

/// Searches for another opponent, and shows the coin that this costs.
class GUINextMathWarButton : public AbstractButton {
public:
    explicit GUINextMathWarButton(Callback action) : _action(std::move(action)) {}

    const std::string& tipText() const;
    void setTipText(std::string_view text);

protected:
    void init() override;
    void onClick(MouseEvent& event) override;

private:
    Callback _action;
    Ref<DisplayObject> _skin;
    Ref<TextField> _cost;
    Ref<Sprite> _caption;
};

} // namespace tavrenn
