/*
 * Reads helps and their steps from XML and finds steps by number. A help keeps its steps in a map
 * under their full numbers, which carry the help's id in front, so either number can be worked out
 * from the other.
 */
#include "game/control/help/UserHelp.h"

#include "game/model/catalogue/Catalogue.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "platform/value/Strings.h"
#include "platform/value/Xml.h"

namespace tavrenn {

bool UserHelpStep::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<UserHelpStep> TABLE{
        {"id", &UserHelpStep::id},
        {"npc_teaching", &UserHelpStep::npc_teaching},
        {"action_item", &UserHelpStep::action_item},
        {"action_type", &UserHelpStep::action_type},
        {"panel", &UserHelpStep::panel},
        {"cursor", &UserHelpStep::cursor},
        {"enforcement", &UserHelpStep::enforcement},
        {"map_display", &UserHelpStep::map_display},
        {"trigger_quest", &UserHelpStep::trigger_quest},
    };
    return TABLE.set(*this, key, value);
}

Point UserHelpStep::panelPositionPoint() const {
    auto fields = split(panel, "_");
    // A shorter `panel` is padded with empty fields, so that indexes 1 and 2 exist. "a_120_80"
    // gives (120, 80).
    fields.resize(3);
    return {toNumber(fields[1]), toNumber(fields[2])};
}

UserHelp::UserHelp(const Xml& element) : _id(toInt(element.attribute("id"))) {
    for (const Xml* step : element.childrenNamed("step")) {
        pushStep(*step);
    }
}

int UserHelp::firstStepOf(int helpId) {
    // Help 901 begins at 90101. Multiplying as a double keeps a large id from overflowing an int.
    return toInt(static_cast<double>(helpId) * STEP_NUMBERS + 1);
}

const UserHelpStep* UserHelp::getStepById(int stepId) const {
    const auto found = _steps.find(stepId);
    return found == _steps.end() ? nullptr : &found->second;
}

void UserHelp::pushStep(const Xml& element) {
    UserHelpStep step;
    // Must come before the insertion, whose key is the id read here.
    Catalogue::applyPropertiesFromXML(step, element);
    _steps[step.id] = step;
}

} // namespace tavrenn
