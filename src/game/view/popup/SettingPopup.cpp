/*
 * Lays out the settings window row by row and handles its buttons. The complaint server's address
 * is read for the height before the window is built and again in init() for the feedback row, so
 * both readings have to agree. The music button flips the switch, from which its label and the
 * volume are then taken anew. The feedback button closes the window and opens a web page, which
 * the window object holds until the page loses focus, fails to load or asks to be closed.
 */
#include "game/view/popup/SettingPopup.h"

#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/sound/MusicSwitch.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "platform/device/WebView.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/sound/NorvSoundManager.h"
#include "services/utils/UrlEncoding.h"

namespace tavrenn {
namespace {

constexpr double WIDTH = 450;
constexpr Rect TITLE_BAND{0, 9, WIDTH, 48};
constexpr Rect FIRST_ROW{30, 85, WIDTH - 60, 104};
// A row is 104 high, which leaves a gap of 12 before the next.
constexpr double ROW_PITCH = 116;
constexpr double ROW_PADDING = 20;
constexpr double FOOT_HEIGHT = 26;
constexpr double TEXT_SIZE = 30;

/// The setting with the complaint server's address, and the page there.
constexpr char COMPLAINT_SERVER[] = "complaint_server_url";
constexpr char COMPLAINT_PAGE[] = "/server/manage/complain.php";
/// The page asks to be closed by going to a location that holds this.
constexpr char CLOSE_SIGNAL[] = "norv://";

/// The label names what the next tap does.
std::string musicButtonLabel() {
    return AppConfig::text().getValue(SettingPopup::musicOn() ? "setting_panel_off"
                                                              : "setting_panel_on");
}

std::string complaintServer() {
    return MapConfig::getInstance().getValue(COMPLAINT_SERVER);
}

double windowHeight() {
    const int rows = complaintServer().empty() ? 1 : 2;
    // One row gives 85 + 116 + 26 = 227, two give 343.
    return FIRST_ROW.y + rows * ROW_PITCH + FOOT_HEIGHT;
}

} // namespace

SettingPopup::SettingPopup(SingleKey) : GenericPopup(WIDTH, windowHeight()) {}

bool SettingPopup::musicOn() {
    return MusicSwitch::isOn();
}

void SettingPopup::init() {
    GenericPopup::init();
    // The panel goes into the background, the bottom child, so that the rows lie on top of it.
    _defaultBackground->add(guiPanel("setting_panel", width(), height()));
    centreIn(*add(IconFactory::instance().getSettingIcon(0.8)), TITLE_BAND);

    _musicButton = addSetting("setting_panel_music", musicButtonLabel(),
                              weakCall(this, &SettingPopup::onMusicClick));
    _musicButton->setName("music");
    if (!complaintServer().empty()) {
        addSetting("setting_deedback", AppConfig::text().getValue("setting_deedback"),
                   weakCall(this, &SettingPopup::onFeedbackClick))
            ->setName("feedback");
    }
}

Ref<BasicBitmapButton> SettingPopup::addSetting(std::string_view captionKey, std::string label,
                                                Callback action) {
    Rect line = FIRST_ROW;
    // The count grows with each call: the first row is at 85, the second at 85 + 116 = 201.
    line.y += ROW_PITCH * _settingCount++;
    add(at(line.x, line.y, guiPanel("info_text_bg", line.width, line.height)));

    const auto caption =
        titleText(AppConfig::text().getValue(captionKey), TEXT_SIZE, CCColors::WHITE);
    alignIn(*add(caption), line, Anchor::Left, ROW_PADDING);
    auto button = textButton(std::move(label), std::move(action), "button_164_80", 1, TEXT_SIZE);
    alignIn(*add(button), line, Anchor::Right, ROW_PADDING);
    return button;
}

void SettingPopup::onMusicClick() {
    // Switched first, because the label and the volume below are read from the switch.
    MusicSwitch::set(!musicOn());
    _musicButton->setLabel(musicButtonLabel());
    NorvSoundManager::getInstance().setGroupVolume(NorvSoundManager::MUSIC_GROUP,
                                                   MusicSwitch::heardVolume());
}

void SettingPopup::onFeedbackClick() {
    onClickClose();
    // A page from an earlier click may still be held, and there is room for one only.
    releaseFeedbackPage();
    _feedbackPage = make<WebView>();
    // The listeners are in place before loadUrl(), so that an early failure is not missed.
    _feedbackPage->addEventListener(WebView::LOAD_ERROR, this, &SettingPopup::releaseFeedbackPage);
    _feedbackPage->addEventListener(WebView::FOCUS_OUT, this, &SettingPopup::releaseFeedbackPage);
    _feedbackPage->addEventListener(
        WebView::LOCATION_CHANGING, this, [this](DataEvent<std::string>& location) {
            // The search starts at the second character, so the signal counts only with something
            // in front of it.
            if (location.data.find(CLOSE_SIGNAL, 1) != std::string::npos) {
                location.preventDefault();
                releaseFeedbackPage();
            }
        });

    const auto& player = GameObjectManager::getInstance().activePlayer();
    // Without an active player the id is sent empty.
    const RequestVariables query{{"player", player ? player->gameuid() : ""},
                                 {"playerinfo", "12346"},
                                 {"language", "zh_CN"}};
    _feedbackPage->loadUrl(withQuery(complaintServer() + COMPLAINT_PAGE, query));
}

void SettingPopup::releaseFeedbackPage() {
    // The member is emptied before dispose(), so an event set off by dispose() finds no page to
    // release again.
    if (const auto page = std::exchange(_feedbackPage, nullptr)) {
        page->dispose();
    }
}

} // namespace tavrenn
