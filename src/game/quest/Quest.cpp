/*
 * Builds a quest from its XML element and keeps the progress of its tasks. The constructor reads
 * the plain attributes first, then the task, reward and chapter children, whose attributes are
 * applied through their `setProperty`. Later, progress texts from the server are merged into the
 * tasks, and completion is worked out from the tasks at each call rather than stored.
 */
#include "game/quest/Quest.h"

#include "game/model/catalogue/Catalogue.h"
#include "game/util/TextUtils.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "platform/value/Strings.h"
#include "platform/value/Xml.h"

#include <algorithm>

namespace tavrenn {
namespace {

// A missing element gives no value at all, which keeps "no such quest" apart from an id that is
// merely empty.
std::optional<std::string> idOf(const Xml* element) {
    return element ? std::optional(element->attribute("id")) : std::nullopt;
}

} // namespace

bool QuestReword::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<QuestReword> TABLE{
        {"id", &QuestReword::id},
        {"count", &QuestReword::count},
        {"type", &QuestReword::type},
    };
    return TABLE.set(*this, key, value);
}

bool Chapter::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Chapter> TABLE{
        {"title", &Chapter::title},
        {"icon", &Chapter::icon},
        {"description", &Chapter::description},
    };
    return TABLE.set(*this, key, value);
}

Quest::Quest(const Xml& element)
    : id(element.attribute("id")),
      name(element.attribute("name")),
      icon(element.attribute("icon")),
      tips(element.attribute("tips")),
      npcId(element.attribute("npcId")),
      npcAction(element.attribute("npcAction")),
      npcSpeech(element.attribute("npcSpeech")),
      visible(element.attribute("visible") == "1"),
      requireLevel(toInt(element.number("requireLevel"))),
      needQuestId(idOf(element.child("needQuest"))),
      nextQuestId(idOf(element.child("nextQuest"))) {
    for (const Xml* row : element.childrenNamed("task")) {
        BaseTask& task = tasks.emplace_back();
        // Each task carries the id of its quest, so it can be traced back without a pointer to the
        // quest.
        task.qid = id;
        Catalogue::applyPropertiesFromXML(task, *row);
    }
    for (const Xml* row : element.childrenNamed("reward")) {
        Catalogue::applyPropertiesFromXML(rewards.emplace_back(), *row);
    }
    // Without this element `chapter` stays empty, as `emplace` runs only here.
    if (const Xml* row = element.child("chapter")) {
        Catalogue::applyPropertiesFromXML(chapter.emplace(), *row);
    }
    // This has to follow the task loop, since the text is copied from the first task. A quest
    // without tasks keeps an empty text.
    if (!tasks.empty()) {
        explain = tasks.front().explain;
    }
}

bool Quest::isCompleted() const {
    return std::ranges::all_of(tasks, &BaseTask::isCompleted);
}

// The pointer leads into `tasks`, so adding or removing tasks can leave it dangling.
BaseTask* Quest::getTaskById(std::string_view taskId) {
    const auto found = std::ranges::find(tasks, taskId, &BaseTask::id);
    return found == tasks.end() ? nullptr : &*found;
}

const BaseTask* Quest::firstTaskWithHelp() const {
    const auto found = std::ranges::find_if(
        tasks, [](const BaseTask& task) { return !task.isCompleted() && task.task_help_id != 0; });
    return found == tasks.end() ? nullptr : &*found;
}

// For "1:3,2:0" the first piece offers 3 to the task with id "1" and the second offers 0 to the
// task with id "2". The number before the colon is not read: "7:3" in first place would still go
// to task "1".
void Quest::applyProgress(std::string_view progress) {
    int place = 0;
    for (const std::string& element : GameUtils::splitUnlessLeading(progress, ",")) {
        const auto fields = split(element, ":");
        // The place advances even when no task has that id, so the pieces that follow keep their
        // own tasks.
        if (BaseTask* task = getTaskById(std::to_string(++place))) {
            // Taking the larger value means an older report cannot undo progress already counted
            // here: 2 arriving after 3 leaves 3. A piece without a colon counts as 0.
            task->is_complete =
                std::max(task->is_complete, fields.size() > 1 ? toInt(fields[1]) : 0);
        }
    }
}

} // namespace tavrenn
