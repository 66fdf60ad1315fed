#include "platform/value/Json.h"

#include "platform/value/Convert.h"

#include <nlohmann/json.hpp>

namespace tavrenn {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 64;

Value fromLibrary(const Json& json) {
    if (json.is_array()) {
        Value list = Value::list();
        for (const Json& item : json) {
            list.push(fromLibrary(item));
        }
        return list;
    }
    if (json.is_object()) {
        Value object = Value::object();
        for (const auto& [key, member] : json.items()) {
            object.set(key, fromLibrary(member));
        }
        return object;
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    return json.is_number() ? Value(json.get<double>()) : Value(nullptr);
}

Json numberToLibrary(double number) {
    const std::int64_t whole = toInt64(number);
    return static_cast<double>(whole) == number ? Json(whole) : Json(number);
}

Json toLibrary(const Value& value) {
    Json json;
    switch (value.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
        break;
    case Value::Kind::Boolean:
        return value.toBool();
    case Value::Kind::Number:
        return numberToLibrary(value.toNumber());
    case Value::Kind::Text:
        return value.toText();
    case Value::Kind::List:
        json = Json::array();
        for (const Value& item : value.items()) {
            json.push_back(toLibrary(item));
        }
        break;
    case Value::Kind::Object:
        json = Json::object();
        for (const auto& [key, member] : value.members()) {
            if (!member.isUndefined()) {
                json[key] = toLibrary(member);
            }
        }
        break;
    }
    return json;
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    bool tooDeep = false;
    const auto keepShallow = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    const Json json = Json::parse(text, keepShallow, false);
    if (tooDeep || json.is_discarded()) {
        return std::nullopt;
    }
    return fromLibrary(json);
}

std::string toJson(const Value& value) {
    return toLibrary(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tavrenn
