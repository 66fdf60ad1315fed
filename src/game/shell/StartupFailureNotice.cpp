/*
 * Builds a panel with a message, the list of files and two buttons out of plain boxes and text
 * fields. The wording is compiled in, so nothing has to be loaded to show it. Retry runs the
 * callback that the owner passed in, and the notice does not remove itself then; quit ends the
 * program through the stage.
 */
#include "game/shell/StartupFailureNotice.h"

#include "game/GameFonts.h"
#include "game/view/components/Layout.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextField.h"

namespace tavrenn {
namespace {

struct Wording {
    const char* message;
    const char* retry;
    const char* quit;
};

// Any language other than the two Chinese ones gets English, so there is always a wording.
Wording wordingFor(std::string_view language) {
    if (language == "zh_CN") {
        return {"无法加载以下文件，游戏不能启动：", "重试", "退出"};
    }
    if (language == "zh_TW") {
        return {"無法載入以下檔案，遊戲不能啟動：", "重試", "退出"};
    }
    return {"The game cannot start without:", "Retry", "Quit"};
}

// Both boxes are laid out around the origin, so setting a position places their centre.
constexpr Rect PANEL{-300, -150, 600, 300};
constexpr Rect BUTTON{-90, -30, 180, 60};
// The buttons mirror each other at x = -120 and 120. Each is 180 wide, which leaves a gap of 60
// between them.
constexpr Point BUTTON_OFFSET{120, 95};
constexpr double MESSAGE_MARGIN = 30;
constexpr double CORNER_RADIUS = 16;
constexpr Rgb PANEL_COLOR = 0x2B1D2E;
constexpr Rgb BUTTON_COLOR = 0xC8742A;

Ref<TextField> plainText(std::string text, std::string_view language) {
    auto field = make<TextField>(
        std::move(text),
        TextFormat{.font = GameFonts::forLanguage(language).fontList.front().description,
                   .size = 24,
                   .color = 0xFFFFFF,
                   .align = TextAlign::Center,
                   .leading = 4});
    // Keeps the caption from taking the clicks meant for the button beneath it.
    field->setMouseEnabled(false);
    return field;
}

} // namespace

StartupFailureNotice::StartupFailureNotice(Rect area, std::string language, std::string files,
                                           Callback retry)
    : _area(area),
      _language(std::move(language)),
      _files(std::move(files)),
      _retry(std::move(retry)) {}

void StartupFailureNotice::init() {
    const Wording wording = wordingFor(_language);
    setPosition(_area.centre());
    addChild(filledBox(PANEL, PANEL_COLOR, 0.95, CORNER_RADIUS));
    // The inner brackets make a `std::string` first; without them two plain C strings would be
    // added, which does not compile.
    const auto message = add(plainText(wording.message + ("\n" + _files), _language));
    alignIn(*message, PANEL, Anchor::Top, MESSAGE_MARGIN);
    addButton("retry", wording.retry, {-BUTTON_OFFSET.x, BUTTON_OFFSET.y}, _retry);
    addButton("quit", wording.quit, BUTTON_OFFSET, [] { Stage::instance().exit(); });
}

void StartupFailureNotice::addButton(std::string name, std::string caption, Point centre,
                                     Callback action) {
    const auto button = add(filledBox(BUTTON, BUTTON_COLOR, 1, CORNER_RADIUS));
    button->setName(std::move(name));
    button->setPosition(centre);
    button->setButtonMode(true);
    centreIn(*button->add(plainText(std::move(caption), _language)), BUTTON);
    // The listener holds its own copy of the action, since the parameter is gone once this method
    // returns.
    button->addEventListener(MouseEvent::CLICK, this, [action] { action(); });
}

} // namespace tavrenn
