/*
 * Loads the quests, sorts them into lists and counts the player's actions towards their tasks.
 * `load` fetches the quest file, then the player's own quest data, and announces `INIT_FINISHED`;
 * `start` must come after that, since it deals out the stored data. `_questArray` holds all quests
 * of the file, while the active and showing lists refer to the same objects, so progress applied
 * through one list is seen in the others. A quest may stand in both of those lists at once.
 */
#include "game/quest/QuestManager.h"

#include "game/activity/ActivityManager.h"
#include "game/business/quest/QuestCommands.h"
#include "game/control/help/UserHelpController.h"
#include "game/model/GameObjectManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "platform/http/Transfer.h"
#include "platform/value/Convert.h"
#include "platform/value/Xml.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/proxy/GameSession.h"
#include "services/utils/GameLog.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr double TIP_MILLIS = 2000;
/// The help of this quest also opens the action bar of the oil producer.
constexpr char OIL_QUEST_ID[] = "100001";
constexpr char OIL_PRODUCER_ID[] = "230001";

// The projection works on the list's pointers, because `std::invoke` dereferences a smart pointer
// when given a member.
auto findById(const QuestManager::Quests& quests, std::string_view id) {
    return std::ranges::find(quests, id, &Quest::id);
}

bool holds(const QuestManager::Quests& quests, std::string_view id) {
    return findById(quests, id) != quests.end();
}

// The suffix is joined straight to the id, as in "100001_begin", so it has to bring its own
// underscore.
void report(const Quest& quest, const std::string& news) {
    AnalyticsManager::instance().reportEvent(EventActionDef::QUEST_UPDATE, quest.id + news);
}

} // namespace

// All three lists are emptied before the request, so loading again does not add the file's quests
// a second time.
void QuestManager::load() {
    _questArray.clear();
    _activeQuestArray.clear();
    _showingQuestArray.clear();
    // The transfer is created once and then reused. Adding the listener at each load would run
    // `onFileLoaded` several times for one file.
    if (!_transfer) {
        _transfer = make<Transfer>();
        _transfer->addEventListener(TransferEvent::COMPLETE, this, &QuestManager::onFileLoaded);
    }
    _transfer->load({GameSession::activeSession().questUrl});
}

void QuestManager::onFileLoaded() {
    const auto file = Xml::parse(_transfer->takeData());
    // A file that cannot be parsed ends the chain here: the quest list stays empty and the
    // player's data is not requested.
    if (!file) {
        GameLog::printError("The quest file is not well-formed");
        return;
    }
    for (const Xml* element : file->childrenNamed("quest")) {
        _questArray.push_back(std::make_shared<Quest>(*element));
    }
    // The player's data is requested after the file is read because its entries name quests by id,
    // and those ids must already be found in `_questArray`.
    loadUserQuest();
}

void QuestManager::loadUserQuest() {
    make<GetUserQuestCommand>(weakCall(this, &QuestManager::onUserQuest))->execute();
}

void QuestManager::onUserQuest(const Value& questData) {
    _questData = questData;
    // The data and the flag are set before the event goes out, so a listener may call `start`
    // straight away.
    _inited = true;
    dispatchEvent(QuestManagerEvent(QuestManagerEvent::INIT_FINISHED));
}

void QuestManager::start() {
    // The quests are dealt first because the help icon is decided from the showing list, which
    // this call fills.
    dealQuests(_questData["quest"]);
    initHelpIcon();
    // Timed activities are started here for returning players alone, those whose `isNewUser` is 0.
    if (GameSession::activeSession().isNewUser == 0) {
        ActivityManager::instance().start();
    }
}

Ref<Quest> QuestManager::getQuestById(std::string_view id) const {
    const auto found = findById(_questArray, id);
    return found == _questArray.end() ? nullptr : *found;
}

bool QuestManager::inActiveQuest(std::string_view id) const {
    return holds(_activeQuestArray, id);
}

bool QuestManager::inShowingQuest(std::string_view id) const {
    return holds(_showingQuestArray, id);
}

// One asynchronous task is enough to make the whole quest count as asynchronous; a quest without
// tasks is not.
bool QuestManager::isAsynchronousQuest(const Quest& quest) {
    return std::ranges::any_of(quest.tasks, &BaseTask::isAsynchronous);
}

void QuestManager::addOneQuestToShowingQuest(const Ref<Quest>& quest) {
    // The test keeps ids unique in the list and also keeps "_begin" from being reported again when
    // a later update names the same quest.
    if (!inShowingQuest(quest->id)) {
        _showingQuestArray.push_back(quest);
        report(*quest, "_begin");
    }
}

// Moves quests whose level has been reached from the active list to the showing list. At level 5 a
// quest that requires 5 moves, while one that requires 6 stays. A quest that requires 0 also
// stays, as it is not waiting for a level. Without a player the level is 0 and nothing moves.
void QuestManager::addLevelNeedQuest() {
    const auto& player = GameObjectManager::getInstance().activePlayer();
    const int level = player ? player->level() : 0;
    // The exchange empties the member and walks the old contents, so quests can be put back inside
    // the loop without disturbing it.
    for (const Ref<Quest>& quest : std::exchange(_activeQuestArray, {})) {
        if (quest->requireLevel > 0 && quest->requireLevel <= level) {
            addOneQuestToShowingQuest(quest);
        } else {
            _activeQuestArray.push_back(quest);
        }
    }
}

void QuestManager::clearFinishedShowingQuest(std::string_view id) {
    // Both lists are searched, as a quest can be in each. One erase per list is enough because ids
    // are unique there. The quest remains in `_questArray` and can still be found by id.
    for (Quests* quests : {&_showingQuestArray, &_activeQuestArray}) {
        if (const auto found = findById(*quests, id); found != quests->end()) {
            quests->erase(found);
        }
    }
}

// Returns null for an id that the quest file lacks, and callers skip such an entry. Though the
// method is const, it changes the quest itself, which the lists share.
Ref<Quest> QuestManager::applyProgress(const Value& entry) const {
    auto quest = getQuestById(entry["questid"].textOr());
    if (quest) {
        quest->applyProgress(entry["tasks"].textOr());
    }
    return quest;
}

// Enters the quest as active whether or not it is shown. An entry without `is_show` set to 1 does
// not take a quest out of the showing list.
void QuestManager::list(const Ref<Quest>& quest, const Value& entry) {
    if (!inActiveQuest(quest->id)) {
        _activeQuestArray.push_back(quest);
    }
    if (entry["is_show"].toNumber() == 1) {
        addOneQuestToShowingQuest(quest);
    }
}

// Completed quests are listed too, unlike in `onQuestUpdated`: `initHelpIcon` looks for those that
// are finished and wait at their giver.
void QuestManager::dealQuests(const Value& entries) {
    for (const Value& entry : entries.items()) {
        if (const auto quest = applyProgress(entry)) {
            list(quest, entry);
        }
    }
}

void QuestManager::onQuestUpdated(const Value& update) {
    for (const Value& entry : update["quest"].items()) {
        // Progress is applied before the completion test, so a quest that this update finishes
        // keeps its new numbers but is not listed again.
        if (const auto quest = applyProgress(entry); quest && !quest->isCompleted()) {
            list(quest, entry);
        }
    }
}

void QuestManager::updateMetadataQuest(const Value& updates) {
    for (const Value& update : updates.items()) {
        onQuestUpdated(update);
    }
}

// Counts one action towards all matching tasks of the showing quests, so a single action can
// advance several. With `sendNow` a command goes out for each of them and the returned list is
// empty; otherwise nothing is sent and the caller receives the records to pass on.
Value::List QuestManager::updateQuestsTasks(std::string_view action, const std::string& itemId,
                                            bool isByCash, int count, bool sendNow) {
    Value::List records;
    for (const Ref<Quest>& quest : _showingQuestArray) {
        for (BaseTask& task : quest->tasks) {
            // A quest outside the quest tab gains nothing, even when its task matches the action.
            if (!quest->inQuestTab || !task.matches(action, itemId, isByCash)) {
                continue;
            }
            report(*quest, "_progress_" + task.action);
            // `advance` changes the task and returns the progress to report, so it must run once
            // per match, before the command or record is made.
            const int progress = task.advance(count, isByCash, sendNow);
            const int taskId = toInt(task.id);
            if (sendNow) {
                make<QuestUpdataCommand>(quest->id, taskId, progress, itemId, isByCash)->execute();
            } else {
                records.push_back(
                    QuestUpdataCommand::record(quest->id, taskId, progress, itemId, isByCash));
            }
        }
    }
    return records;
}

void QuestManager::initHelpIcon() const {
    // Completion alone is not enough: a finished quest from another giver brings up no tip.
    const auto waitsAtGiver = [](const Ref<Quest>& quest) {
        return (quest->npcId == "npc1" || quest->npcId == "npc2") && quest->isCompleted();
    };
    if (std::ranges::any_of(_showingQuestArray, waitsAtGiver)) {
        showQuestTip();
    }
}

void QuestManager::showQuestTip(const std::string& name) {
    auto& tutorial = UserHelpController::instance();
    // During the new player's tutorial no tip is shown, so it does not take over the help cursor.
    if (!tutorial.inHelpingForNewUser()) {
        tutorial.showhelpCursor(GUI::instance().getChildWithName(name).get(), PointerSide::Right,
                                false, TIP_MILLIS);
    }
}

void QuestManager::showHelp(const Quest& quest) {
    // The result is null when the open tasks have no help or none are left, and then nothing is
    // shown.
    const BaseTask* task = quest.firstTaskWithHelp();
    if (!task) {
        return;
    }
    UserHelpController::instance().showStepHelp(UserHelp::firstStepOf(task->task_help_id));
    if (quest.id == OIL_QUEST_ID) {
        const auto producers = GameMap::instance().getBuildingByItemId(OIL_PRODUCER_ID);
        // The player may not have a producer on the map yet; the help step is then shown without a
        // selection. With several producers the first one found is selected.
        if (!producers.empty()) {
            DisplayObjectMouseController::getInstance().select(producers.front());
        }
    }
}

void QuestManager::showInfoArrow() const {
    // Stops the running help as soon as at least one quest is showing; with an empty list the help
    // carries on.
    if (!_showingQuestArray.empty()) {
        UserHelpController::instance().stop();
    }
}

} // namespace tavrenn
