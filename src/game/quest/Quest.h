#pragma once

#include "game/quest/task/BaseTask.h"

#include <optional>
#include <vector>

namespace tavrenn {

struct Xml;

struct QuestReword {
    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    int count = 0;
    std::string type;
};

struct Chapter {
    bool setProperty(std::string_view key, const Value& value);

    std::string title;
    std::string icon;
    std::string description;
};

/// A scripted goal that a quest giver hands out, with the player's progress in its tasks.
struct Quest {
    /// From a `quest` element of the quest file.
    explicit Quest(const Xml& element);

    /// True for a quest without tasks.
    bool isCompleted() const;
    /// Null when there is none.
    BaseTask* getTaskById(std::string_view taskId);
    /// The first task that is still open and has a help, or null.
    const BaseTask* firstTaskWithHelp() const;
    /// Takes the server's "1:3,2:0", which goes by place and never lowers a task's progress.
    void applyProgress(std::string_view progress);

    std::string id;
    std::string name;
    std::string icon;
    /// The first task's.
    std::string explain;
    std::string tips;
    /// The giver: "npc1" or "npc2".
    std::string npcId;
    std::string npcAction;
    std::string npcSpeech;
    bool visible = false;
    /// The player's level from which it may be shown.
    int requireLevel = 0;
    /// The quests before and after it.
    std::optional<std::string> needQuestId;
    std::optional<std::string> nextQuestId;
    std::optional<Chapter> chapter;
    std::vector<BaseTask> tasks;
    std::vector<QuestReword> rewards;

    /// For whoever lists the quests for the player. Actions count only while `inQuestTab` is set.
    bool inQuestTab = false;
    bool IsSpeeked = false;
    bool autoOpen = false;
};

} // namespace tavrenn
