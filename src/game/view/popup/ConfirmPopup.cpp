/*
 * Builds a question dialog from one set of options and turns each button press into a callback. A
 * dialog goes to the popup manager as soon as it is made, and its initialisation then adds the
 * title, the buttons and last the message, fitted to the space beside the icon. OK and Cancel
 * close the window first, unless automatic closing is off, and then run their action. The two
 * close by different routes, and only the route of Cancel and the close button runs the closing
 * callback.
 */
#include "game/view/popup/ConfirmPopup.h"

#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/popup/PopupManager.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

constexpr double MESSAGE_SIZE = 28;
constexpr double SIDE_MARGIN = 30;
constexpr double ICON_GAP = 14;
/// What lies under the buttons, clear of the frame's lower edge.
constexpr double BUTTONS_BOTTOM = 20;
/// The sheet between the title and the buttons, as a share of the height.
constexpr double MESSAGE_ROOM = 0.5;

Ref<BasicBitmapButton> makeButton(const char* name, const std::string& caption, Callback action,
                                  const Ref<DisplayObject>& icon) {
    auto button = textButton(caption.empty() ? AppConfig::text().getText(name) : caption,
                             std::move(action), "button_164_80", 0.8);
    button->setName(name);
    button->addEdgeIcon(icon);
    return button;
}

/// One line, a little smaller if need be; else wrapped, at the largest size that fits.
Ref<TextField> makeMessage(std::string_view text, const Rect& room) {
    // A single line is accepted down to size 22. Below that, a wrapped block starts again at 28
    // and loses 2 a step while it is taller than the room. Size 14 ends the loop, so a text that
    // is still too tall keeps that size.
    constexpr double SMALLEST_LINE = 22;
    constexpr double SMALLEST_BLOCK = 14;

    auto line = titleText(text, MESSAGE_SIZE);
    shrinkToFit(*line, room.width);
    if (line->format().size >= SMALLEST_LINE && line->numLines() == 1) {
        return line;
    }
    auto block = titleText(text, MESSAGE_SIZE, CCColors::BLACK, TextAlign::Center, room.width);
    while (block->height() > room.height && block->format().size > SMALLEST_BLOCK) {
        TextFieldFactory::resize(*block, block->format().size - 2);
    }
    return block;
}

} // namespace

// The base class is initialised before the member, so the width and height are read before the
// options are moved away.
ConfirmPopup::ConfirmPopup(Options options)
    : GenericPopup(options.width, options.height), _options(std::move(options)) {}

Ref<ConfirmPopup> ConfirmPopup::show(Options options) {
    auto dialog = make<ConfirmPopup>(std::move(options));
    PopupManager::instance().addPopup(dialog);
    return dialog;
}

Ref<ConfirmPopup> ConfirmPopup::showImmediately(Options options) {
    auto dialog = make<ConfirmPopup>(std::move(options));
    PopupManager::instance().addPopup(dialog, {.priority = PopupPriority::Immediate});
    return dialog;
}

void ConfirmPopup::init() {
    GenericPopup::init();
    setTitle(_options.title);
    _defaultBackground->setConfirmPopupBitmap();
    addButtons();
    layOutMessage();
}

void ConfirmPopup::addButtons() {
    // A button needs both a caption and an action. An empty caption still counts as one, but an
    // unset caption or an empty callback leaves the button out.
    if (_options.okText && _options.onOk) {
        _okButton = makeButton("ok", *_options.okText, weakCall(this, &ConfirmPopup::onOk),
                               _options.okIcon);
    }
    if (_options.cancelText && _options.onCancel) {
        _cancelButton = makeButton("cancel", *_options.cancelText,
                                   weakCall(this, &ConfirmPopup::onCancel), _options.cancelIcon);
    }
    // The gap grows by half the width of OK's edge icon: an icon 40 wide makes it 30 instead of
    // 10.
    const double overhang = _options.okIcon ? _options.okIcon->width() / 2 : 0;
    alignIn(*add(row({_okButton, _cancelButton}, 10 + overhang)), area(), Anchor::Bottom,
            BUTTONS_BOTTOM);
}

void ConfirmPopup::layOutMessage() {
    const auto& icon = _options.icon;
    const double indent = icon ? icon->width() + ICON_GAP : 0;
    // At the default height of 360 the margin is 90, so the message has the band from 90 to 270.
    // At the default width of 640 it runs from 30 to 610, and an icon 50 wide moves the left edge
    // to 94.
    const double margin = height() * (1 - MESSAGE_ROOM) / 2;
    const Rect room =
        Rect::fromEdges(SIDE_MARGIN + indent, margin, width() - SIDE_MARGIN, height() - margin);

    // This also runs when the icon is changed later, so the old text must go before a new one is
    // added.
    removeChild(std::exchange(_infoField, nullptr));
    if (!_options.message.empty()) {
        _infoField = add(makeMessage(_options.message, room));
        centreIn(*_infoField, room);
    }
    if (icon && _infoField) {
        placeLeftOf(*add(icon), *_infoField, ICON_GAP);
    } else if (icon) {
        centreIn(*add(icon), area());
    }
}

void ConfirmPopup::setInfoIcon(Ref<DisplayObject> icon) {
    removeChild(std::exchange(_options.icon, std::move(icon)));
    // The icon takes width from the message, which is therefore measured and wrapped anew.
    layOutMessage();
}

void ConfirmPopup::onOk() {
    if (_options.autoClose) {
        // This bypasses clickToClose, so neither onClose nor a subclass's override of that method
        // runs for OK.
        onClickClose();
    }
    _options.onOk();
}

void ConfirmPopup::onCancel() {
    if (_options.autoClose) {
        // The virtual call runs onClose and any subclass's override before the action of Cancel.
        // With autoClose off, neither runs here.
        clickToClose();
    }
    _options.onCancel();
}

void ConfirmPopup::clickToClose() {
    if (_options.onClose) {
        _options.onClose();
    }
    GenericPopup::clickToClose();
}

} // namespace tavrenn
