#include "game/view/gui/shop/Shortfall.h"

#include "game/model/GameObjectManager.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/popup/ConfirmPopup.h"
#include "services/config/AppConfig.h"

namespace tavrenn {

int gemsForShortfall(const ResourceChange& cost) {
    const auto lack = GameObjectManager::getInstance().getNeedBuys(cost);
    return lack ? rules::gemsForResource(lack->num, lack->prop) : 0;
}

bool offerGemsForShortfall(const ResourceChange& cost, Callback onPaid) {
    const GameObjectManager& objects = GameObjectManager::getInstance();
    const int gems = gemsForShortfall(cost);
    if (gems == 0 || !objects.checkUserStatus({{Resource::Points, -gems}}, false)) {
        return false;
    }
    const auto [resource, missing] = *objects.getNeedBuys(cost);
    const Config& texts = AppConfig::text();
    const std::string name(rules::resourceName(resource));
    showLackConfirmDlg(
        texts.getText("not_enough_" + name),
        texts.getText("start_upgrade_regardless_lack_tip", gems, missing) + texts.getText(name),
        resource, [gems, lacking = resource, onPaid = std::move(onPaid)] {
            GameObjectManager::getInstance().changeResources({{Resource::Points, -gems}});
            GameObjectManager::getInstance().updatePlayerMulit({{lacking, 0}});
            onPaid();
        });
    return true;
}

void showLackConfirmDlg(std::string title, std::string message, Resource resource,
                        Callback action) {
    ConfirmPopup::showImmediately({
        .title = std::move(title),
        .message = std::move(message),
        .icon = IconFactory::instance().getResourceIconByType(rules::resourceName(resource)),
        .width = 500,
        .height = 250,
        .onOk = std::move(action),
        .okText = AppConfig::text().getText("ok"),
    });
}

} // namespace tavrenn
