#pragma once

#include "platform/display/Geometry.h"

#include <map>
#include <string>

namespace tavrenn {

class Value;
struct Xml;

/// One step of the tutorial.
struct UserHelpStep {
    bool setProperty(std::string_view key, const Value& value);

    /// The second and third fields of `panel`.
    Point panelPositionPoint() const;

    /// The help's id followed by two digits, counted from "01".
    int id = 0;
    std::string npc_teaching;
    /// The items of the actions, joined by "&". Also what the player's deeds are compared with.
    std::string action_item;
    /// The actions that prepare the step, joined by "&", or the kind of deed that it waits for:
    /// "onclick", "place" or "build".
    std::string action_type;
    std::string panel;
    /// Its pointers, as "1_TARGET|2_TARGET", or "0" for none.
    std::string cursor;
    std::string enforcement;
    std::string map_display;
    /// Above 0, showing the step starts the quests.
    int trigger_quest = 0;
};

/// A numbered run of steps.
class UserHelp {
public:
    /// From a `help` element of the help file.
    explicit UserHelp(const Xml& element);

    static int helpIdOf(int stepId) { return stepId / STEP_NUMBERS; }
    static int firstStepOf(int helpId);

    int id() const { return _id; }
    const std::map<int, UserHelpStep>& steps() const { return _steps; }
    /// Null when there is none.
    const UserHelpStep* getStepById(int stepId) const;
    /// Adds a `step` element, in place of any step with its number.
    void pushStep(const Xml& element);

private:
    static constexpr int STEP_NUMBERS = 100;

    int _id;
    std::map<int, UserHelpStep> _steps;
};

} // namespace tavrenn
