/*
 * Keeps a kind beside separate storage for a number, a text, items and members; the kind tells
 * which one counts, and the others stay empty or 0. Members are found by a linear search that
 * readers and writers share. A failed read refers to one shared undefined value, while a write
 * first turns the value into the list or object it needs.
 */
#include "platform/value/Value.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

// Lives as long as the program, so that `at` and `operator[]` can return a reference even when
// nothing is found.
const Value& undefined() {
    static const Value UNDEFINED;
    return UNDEFINED;
}

auto findMember(auto& members, std::string_view key) {
    return std::find_if(members.begin(), members.end(),
                        [key](const Value::Member& member) { return member.key == key; });
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : _kind(Kind::Null) {}
// The pointer must not be null, because the string is read up to its terminator.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Value::Value(List items) : _kind(Kind::List), _items(std::move(items)) {}
Value::Value(Kind kind, double number) : _kind(kind), _number(number) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Taking a copy first makes `value = value["part"]` safe.
Value& Value::operator=(Value other) noexcept {
    _kind = other._kind;
    _number = other._number;
    _text = std::move(other._text);
    _items = std::move(other._items);
    _members = std::move(other._members);
    return *this;
}

Value Value::list(std::initializer_list<Value> items) {
    return List(items);
}

Value Value::object() {
    return {Kind::Object, 0};
}

Value Value::object(std::initializer_list<Member> members) {
    Value result = object();
    for (const auto& [key, value] : members) {
        // Going through `set` keeps keys unique: x=1, y=2, x=3 becomes x=3, y=2, with x still in
        // first place.
        result.set(key, value);
    }
    return result;
}

bool Value::toBool() const {
    if (isText()) {
        return !_text.empty();
    }
    // Lists and objects are true even when empty. Undefined and null hold the number 0 and so come
    // out false.
    return isList() || isObject() || (_number != 0 && !std::isnan(_number));
}

double Value::toNumber() const {
    if (isText()) {
        return tavrenn::toNumber(_text);
    }
    // Null and booleans are stored as 0 or 1 and need no case of their own. Undefined also stores
    // 0, so it has to be singled out to give NaN.
    return isUndefined() || isList() || isObject() ? std::nan("") : _number;
}

int Value::toInt() const {
    return tavrenn::toInt(toNumber());
}

std::string Value::toText() const {
    switch (_kind) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return toBool() ? "true" : "false";
    case Kind::Number:
        return tavrenn::toText(_number);
    case Kind::Text:
        return _text;
    case Kind::Object:
        return "[object Object]";
    case Kind::List:
        break;
    }
    std::vector<std::string> texts;
    texts.reserve(_items.size());
    for (const Value& item : _items) {
        // Nothing inside a list becomes blank, not "null": the items 1, null, 2 give "1,,2".
        // Nested lists run together, so 1 and the list 2, 3 give "1,2,3".
        texts.push_back(item.textOr());
    }
    return join(texts, ",");
}

std::string Value::textOr(std::string_view fallback) const {
    return isNothing() ? std::string(fallback) : toText();
}

std::size_t Value::size() const {
    return _items.size() + _members.size();
}

const Value& Value::at(std::size_t index) const {
    return index < _items.size() ? _items[index] : undefined();
}

// A value that is not a list loses its old content. The item is taken by value, so pushing a part
// of this same value survives both that reset and the vector's growth.
void Value::push(Value item) {
    if (!isList()) {
        *this = list();
    }
    _items.push_back(std::move(item));
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = findMember(_members, key);
    return found == _members.end() ? undefined() : found->value;
}

bool Value::has(std::string_view key) const {
    return findMember(_members, key) != _members.end();
}

Value& Value::set(std::string_view key, Value value) {
    member(key) = std::move(value);
    return *this;
}

// The reference lasts only until a member is added or removed, since the members sit in a vector.
// Calls can be chained to build nested objects, because an undefined member turns into an object
// when it is written to.
Value& Value::member(std::string_view key) {
    if (!isObject()) {
        *this = object();
    }
    if (const auto found = findMember(_members, key); found != _members.end()) {
        return found->value;
    }
    _members.push_back({std::string(key), {}});
    return _members.back().value;
}

void Value::remove(std::string_view key) {
    if (const auto found = findMember(_members, key); found != _members.end()) {
        _members.erase(found);
    }
}

// The kinds must match, so true differs from 1. A NaN makes a value unequal even to its own copy.
bool Value::operator==(const Value& other) const {
    return _kind == other._kind && _number == other._number && _text == other._text &&
           _items == other._items && _members == other._members;
}

} // namespace tavrenn
