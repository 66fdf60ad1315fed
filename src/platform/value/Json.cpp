/*
 * Converts between JSON text and `Value` through the JSON library. Reading goes event by event:
 * containers wait on a stack until they close and are then added to their parent, and a handler
 * that returns false stops the parser. Writing first copies the value into a library tree that
 * keeps member order, then prints it. The size limits apply to reading only.
 */
#include "platform/value/Json.h"

#include "platform/value/Convert.h"

#include <nlohmann/json.hpp>

namespace tavrenn {
namespace {

using Json = nlohmann::ordered_json;

// Counts open containers: 64 nested lists pass and the 65th stops the parse. This also bounds how
// deep `toLibrary` recurses on a parsed value.
constexpr std::size_t MAX_DEPTH = 64;
/// Finding a member takes time in proportion to their number.
constexpr std::size_t MAX_MEMBERS = 1024;

/// Builds the value as the parser goes, so that input beyond the limits stops it at once.
class ValueBuilder : public Json::json_sax_t {
public:
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool end_object() override { return close(); }

    bool key(std::string& key) override {
        _open.back().key = std::move(key);
        // Tested before the member is added, so the 1024th is accepted and any further key is
        // refused, even a repeated one. Lists have no such limit.
        return _open.back().value.size() < MAX_MEMBERS;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        return false;
    }

private:
    bool open(Value container) {
        _open.push_back({{}, std::move(container)});
        return _open.size() <= MAX_DEPTH;
    }

    bool close() {
        // The container leaves the stack before it is added, so that `add` sees its parent on top.
        // In {"a":[1]} the list closes and is set under "a", the key still waiting in the object.
        Value finished = std::move(_open.back().value);
        _open.pop_back();
        return add(std::move(finished));
    }

    bool add(Value value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (auto& [key, container] = _open.back(); container.isList()) {
            container.push(std::move(value));
        } else {
            container.set(key, std::move(value));
        }
        return true;
    }

    /// The unfinished lists and objects, outermost first, each with the key that awaits its value.
    Value::Members _open;
};

// Whole numbers are stored as integers so that 3 prints as "3" and not "3.0". Those outside
// `toInt64`'s range come back as 0, fail the comparison and stay doubles. NaN does too, and the
// library prints it as null.
Json numberToLibrary(double number) {
    const std::int64_t whole = toInt64(number);
    return static_cast<double>(whole) == number ? Json(whole) : Json(number);
}

Json toLibrary(const Value& value) {
    Json json;
    switch (value.kind()) {
    // The fresh `json` is already null. An undefined list item therefore becomes null and the
    // later items keep their positions, while an undefined member is left out below.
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
        // Set explicitly, so that an empty list prints as "[]" rather than null.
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
    ValueBuilder builder;
    // False for malformed text, for text after the value and for input beyond the limits. The
    // empty optional keeps these apart from a valid "null".
    if (!Json::sax_parse(text, &builder)) {
        return std::nullopt;
    }
    return std::move(builder.result);
}

std::string toJson(const Value& value) {
    // Prints on one line and leaves non-ASCII text as it is. Invalid UTF-8 gets a replacement
    // character, where the library's default would throw.
    return toLibrary(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tavrenn
