#pragma once

#include "game/view/popup/GenericPopup.h"

namespace tavrenn {

/// The dialog for every question to the player: a title, a message with an optional icon, and a
/// button for each action that it is given.
///
///     ConfirmPopup::show({.message = question, .onOk = weakCall(this, &Bar::sell)});
class ConfirmPopup : public GenericPopup {
public:
    struct Options {
        std::string title = {};
        std::string message = {};
        Ref<DisplayObject> icon = nullptr;
        double width = 640;
        double height = 360;
        /// Each runs after the dialog has begun to close.
        Callback onOk = {};
        Callback onCancel = {};
        /// An empty caption is the language's own word; with none, there is no button.
        std::optional<std::string> okText = "OK";
        std::optional<std::string> cancelText = "CANCEL";
        Ref<DisplayObject> okIcon = nullptr;
        Ref<DisplayObject> cancelIcon = nullptr;
        /// Runs first when the dialog is left by Cancel or by its close button; never for OK.
        Callback onClose = {};
        bool autoClose = true;
    };

    explicit ConfirmPopup(Options options);

    /// Makes a dialog and queues it: behind the windows that are open or, if urgent, over them.
    static Ref<ConfirmPopup> show(Options options);
    static Ref<ConfirmPopup> showImmediately(Options options);

    const std::string& message() const { return _options.message; }
    /// Null when the dialog has no such button. They are named "ok" and "cancel".
    const Ref<BasicBitmapButton>& okButton() const { return _okButton; }
    const Ref<BasicBitmapButton>& cancelButton() const { return _cancelButton; }
    void setInfoIcon(Ref<DisplayObject> icon);

protected:
    void init() override;
    void clickToClose() override;

private:
    void addButtons();
    void layOutMessage();
    void onOk();
    void onCancel();

    Options _options;
    Ref<TextField> _infoField;
    Ref<BasicBitmapButton> _okButton;
    Ref<BasicBitmapButton> _cancelButton;
};

} // namespace tavrenn
