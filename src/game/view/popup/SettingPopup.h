#pragma once

#include "game/view/popup/GenericPopup.h"
#include "platform/core/Scope.h"

namespace tavrenn {

class WebView;

/// Switches the music off and on with the button "music". Where the game has a complaint server,
/// the button "feedback" leads to its page.
class SettingPopup : public GenericPopup {
public:
    explicit SettingPopup(SingleKey);
    static SettingPopup& instance() { return single<SettingPopup>(); }

    /// Whether the player wants music. Asking does not make the window.
    static bool musicOn();

protected:
    void init() override;

private:
    Ref<BasicBitmapButton> addSetting(std::string_view captionKey, std::string label,
                                      Callback action);
    void onMusicClick();
    void onFeedbackClick();
    void releaseFeedbackPage();

    int _settingCount = 0;
    Ref<BasicBitmapButton> _musicButton;
    Ref<WebView> _feedbackPage;
};

} // namespace tavrenn
