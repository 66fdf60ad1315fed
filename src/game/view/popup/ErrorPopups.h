#pragma once

#include "game/view/popup/ConfirmPopup.h"
#include "platform/core/Scope.h"

namespace tavrenn {

/// The name of the two dialogs that ask for a reload: this one, and that of a refused command.
constexpr char REFRESH_DIALOG[] = "refreshDialog";

/// Says that talking to the server has failed. Every way out of it reloads the home.
class ServerErrorPopup : public ConfirmPopup {
public:
    explicit ServerErrorPopup(SingleKey);
    static ServerErrorPopup& instance() { return single<ServerErrorPopup>(); }

    /// Shows the dialog over everything, unless it is up already. The reason goes only to the log.
    void report(std::string_view reason);
    void dispose() override;

protected:
    void clickToClose() override;

private:
    void open();

    bool _reopens = false;
};

/// Says that a map's layout could not be read.
class MapLoadErrorPopup : public GenericPopup {
public:
    MapLoadErrorPopup();

protected:
    void init() override;
};

} // namespace tavrenn
