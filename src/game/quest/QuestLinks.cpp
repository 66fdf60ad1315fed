/*
 * Plugs quest, popup, activity and tutorial calls into the ports that other code reaches them
 * through. The adapters hold no state and forward to the singletons.
 */
#include "game/quest/QuestLinks.h"

#include "game/activity/ActivityManager.h"
#include "game/business/CommandLinks.h"
#include "game/control/help/UserHelpController.h"
#include "game/quest/QuestManager.h"
#include "game/view/ToolkitLinks.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/activity/ActivityPopups.h"

namespace tavrenn {
namespace {

// Each call fetches its singleton afresh, so creating and connecting the adapter touches none of
// them.
struct CommandQuests : ICommandQuests {
    bool inShowingQuest(const std::string& questId) const override {
        return QuestManager::instance().inShowingQuest(questId);
    }

    void showPromotion(const Value& offer) override {
        PopupManager::instance().addPopup(make<PromotionPopup>(offer));
    }

    void finishActivity(const std::string& name) override {
        ActivityManager::instance().finish(name);
    }
};

struct TutorialLink : ITutorialLink {
    void stop() override { UserHelpController::instance().stop(); }
};

} // namespace

void connectQuestLinks() {
    // Connecting under the interface type lets callers depend on `ICommandQuests` without
    // including the quest or popup code.
    Port<ICommandQuests>::connect(std::make_shared<CommandQuests>());
    Port<ITutorialLink>::connect(std::make_shared<TutorialLink>());
}

} // namespace tavrenn
