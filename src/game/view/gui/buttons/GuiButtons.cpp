/*
 * Provides two HUD buttons: one that only fixes the caption's colour and size for its base class,
 * and one that draws its own skin and a two-line caption with a price. The second rebuilds its
 * whole caption whenever the price text changes, and `tipText` reads the price back from the text
 * field on show.
 */
#include "game/view/gui/buttons/GuiButtons.h"

#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/Layout.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

constexpr double CAPTION_SIZE = 20;
constexpr double NEXT_MATCH_SIZE = 18;
/// The skin's lower edge, which is no part of its face.
constexpr double LIP = 8;

} // namespace

GuiBitmapButton::GuiBitmapButton(std::string label, Callback action, Ref<DisplayObject> skin,
                                 Ref<DisplayObject> icon)
    : BasicBitmapButton(std::move(label), std::move(action), std::move(skin), CCColors::WHITE,
                        CAPTION_SIZE, std::move(icon)) {}

void GUINextMathWarButton::init() {
    AbstractButton::init();
    _skin = add(IconFactory::instance().getButtonWithName("button_green_164_80"));
    // A first price, which also creates `_cost`; `tipText` reads that field without a test for
    // null.
    setTipText("100");
}

const std::string& GUINextMathWarButton::tipText() const {
    return _cost->text();
}

void GUINextMathWarButton::setTipText(std::string_view text) {
    const auto title =
        titleText(AppConfig::text().getValue("Next"), NEXT_MATCH_SIZE, CCColors::WHITE);
    _cost = titleText(text, NEXT_MATCH_SIZE, CCColors::RED);
    removeChild(_caption);
    _caption = add(column({title, row({_cost, IconFactory::instance().getCoinIcon(0.5)}, 0)}, 0));
    // Centres on the face alone, which puts the caption 8 / 2 = 4 higher than the middle of the
    // whole skin.
    centreIn(*_caption, {0, 0, _skin->width(), _skin->height() - LIP});
}

void GUINextMathWarButton::onClick(MouseEvent& event) {
    AbstractButton::onClick(event);
    _action();
}

} // namespace tavrenn
