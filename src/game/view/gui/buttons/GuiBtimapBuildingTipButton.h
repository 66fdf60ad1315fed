#pragma once

#include "game/model/ResourceChange.h"
#include "game/view/components/buttons/BasicBitmapButton.h"

namespace tavrenn {

/// A button of the action bar: an icon on a square face, with its caption underneath.
class GuiBtimapBuildingTipButton : public BasicBitmapButton {
public:
    GuiBtimapBuildingTipButton(std::string caption, Callback action, Ref<DisplayObject> icon);

    /// Shows a price on the lower edge of the face.
    void updateAmountText(Resource resource, int amount);
    void updateIcon(Ref<DisplayObject> icon);

    /// A button that is off is half transparent. It ignores taps, but keeps them off the map.
    bool isOn() const { return _isOn; }
    void setOn(bool on);

    /// With the caption.
    double height() const override;

protected:
    void init() override;
    void addVChildren() override;
    void onClickDown(MouseEvent& event) override;
    void onClick(MouseEvent& event) override;

private:
    Ref<DisplayObject> _amount;
    bool _isOn = true;
};

} // namespace tavrenn
