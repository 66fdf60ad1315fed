#pragma once

#include "game/quest/Quest.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace tavrenn {

class Transfer;

struct QuestManagerEvent : Event {
    /// The quest file and the player's progress have both arrived.
    static constexpr EventType<QuestManagerEvent> INIT_FINISHED{"INIT_FINISHED"};
    static constexpr EventType<QuestManagerEvent> NEW_QUEST_AVAILABLE{"NEW_QUEST_AVAILABLE"};
    static constexpr EventType<QuestManagerEvent> QUEST_COMPLETED{"QUEST_COMPLETED"};

    explicit QuestManagerEvent(EventName type, Quest* subject = nullptr)
        : Event(type), quest(subject) {}

    Quest* quest;
};

/// Loads the quests and the player's progress, counts the actions that the game reports, and has
/// the tutorial point the way. It lies idle until `GameController::initQuest` is called.
class QuestManager : public EventDispatcher {
public:
    using Quests = std::vector<Ref<Quest>>;

    explicit QuestManager(SingleKey) {}
    static QuestManager& instance() { return single<QuestManager>(); }

    /// Starts over: fetches the quest file, and then asks the server for the player's progress.
    void load();
    void loadUserQuest();
    /// Whether the progress has arrived, and what the server sent.
    bool inited() const { return _inited; }
    const Value& questData() const { return _questData; }
    /// Deals that progress, shows the quest tip and, for a returning player, starts the timed
    /// events. It may run again.
    void start();

    /// All of the file; those that the server has named; those that the player is shown.
    const Quests& questArray() const { return _questArray; }
    const Quests& activeQuestArray() const { return _activeQuestArray; }
    const Quests& showingQuestArray() const { return _showingQuestArray; }
    /// Null when there is none.
    Ref<Quest> getQuestById(std::string_view id) const;
    bool inActiveQuest(std::string_view id) const;
    bool inShowingQuest(std::string_view id) const;
    static bool isAsynchronousQuest(const Quest& quest);

    void addOneQuestToShowingQuest(const Ref<Quest>& quest);
    /// Moves the active quests whose level the player has reached to the showing ones.
    void addLevelNeedQuest();
    void clearFinishedShowingQuest(std::string_view id);

    /// Applies the server's progress entries, and lists their quests.
    void dealQuests(const Value& entries);
    /// The same for the `quest` entries of an update, except that completed quests join no list.
    void onQuestUpdated(const Value& update);
    void updateMetadataQuest(const Value& updates);

    /// Counts an action for every task that matches it. With `sendNow` each is reported to the
    /// server at once; otherwise the reports are returned, for another command to carry.
    Value::List updateQuestsTasks(std::string_view action, const std::string& itemId = {},
                                  bool isByCash = false, int count = 1, bool sendNow = false);

    /// Shows the quest tip when a giver has a completed quest.
    void initHelpIcon() const;
    /// Points at a control of the HUD for a moment, unless a new player is being guided.
    static void showQuestTip(const std::string& name = "quest_npc2");
    /// Shows the tutorial's help for the quest's first open task.
    static void showHelp(const Quest& quest);
    /// Ends the tutorial's step, if any quest is showing.
    void showInfoArrow() const;

private:
    void onFileLoaded();
    void onUserQuest(const Value& questData);
    /// Null when the entry's quest is not in the file.
    Ref<Quest> applyProgress(const Value& entry) const;
    void list(const Ref<Quest>& quest, const Value& entry);

    Ref<Transfer> _transfer;
    Quests _questArray;
    Quests _activeQuestArray;
    Quests _showingQuestArray;
    Value _questData;
    bool _inited = false;
};

} // namespace tavrenn
