#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavrenn {

/// A dynamically typed value for the edges of the program: the wire, JSON, the local store and
/// setting by name. Copies are deep. Reading never fails: what is absent reads as undefined, and
/// every value converts to every plain type.
class Value {
public:
    enum class Kind { Undefined, Null, Boolean, Number, Text, List, Object };

    struct Member;
    using List = std::vector<Value>;
    using Members = std::vector<Member>;

    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List items);

    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
        : Value(std::is_same_v<Number, bool> ? Kind::Boolean : Kind::Number,
                static_cast<double>(number)) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});

    /// An object with its members in the given order: `Value::object({{"x", 3}, {"id", "a"}})`.
    static Value object();
    static Value object(std::initializer_list<Member> members);

    Kind kind() const { return _kind; }
    bool isUndefined() const { return _kind == Kind::Undefined; }
    bool isNull() const { return _kind == Kind::Null; }
    /// Undefined or null.
    bool isNothing() const { return isUndefined() || isNull(); }
    bool isBoolean() const { return _kind == Kind::Boolean; }
    bool isNumber() const { return _kind == Kind::Number; }
    bool isText() const { return _kind == Kind::Text; }
    bool isList() const { return _kind == Kind::List; }
    bool isObject() const { return _kind == Kind::Object; }

    /// False for undefined, null, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Null is 0, a text is read as a number, and undefined, a list or an object is NaN.
    double toNumber() const;
    int toInt() const;
    /// The value spelled out: "undefined", "null", "true", "1.5", "1,2", "[object Object]".
    std::string toText() const;
    /// Like `toText`, but undefined and null give the fallback.
    std::string textOr(std::string_view fallback = {}) const;

    /// The number of items of a list or members of an object; otherwise 0.
    std::size_t size() const;

    /// The items of a list; empty for anything else.
    const List& items() const { return _items; }
    const Value& at(std::size_t index) const;
    /// Appends, first becoming an empty list if it is not one.
    void push(Value item);

    /// The members of an object in order of insertion; empty for anything else.
    const Members& members() const { return _members; }
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    /// Replaces a member in its place or appends it, first becoming an object if it is not one.
    Value& set(std::string_view key, Value value);
    /// The member to change in place, added as undefined when absent.
    Value& member(std::string_view key);
    void remove(std::string_view key);

    /// Same kind and same content, members in the same order.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, double number);

    Kind _kind = Kind::Undefined;
    double _number = 0;
    std::string _text;
    List _items;
    Members _members;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace tavrenn
