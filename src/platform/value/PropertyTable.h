#pragma once

#include "platform/value/Value.h"

#include <functional>
#include <initializer_list>

namespace tavrenn {

/// A `Value` as the plain type of a field or a setter's parameter. Nothing gives the empty text.
template <class T>
T valueAs(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.toBool();
    } else if constexpr (std::is_same_v<T, double>) {
        return value.toNumber();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.textOr();
    } else {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "no conversion from Value");
        return static_cast<T>(value.toInt());
    }
}

/// How the properties of one class are set by name. A row names a field, a setter or a lambda:
///
///     bool Hut::setProperty(std::string_view name, const Value& value) {
///         static const PropertyTable<Hut> TABLE{{"busy", &Hut::_busy}, {"job", &Hut::setJob}};
///         return TABLE.set(*this, name, value) || Building::setProperty(name, value);
///     }
template <class Target>
class PropertyTable {
public:
    using Assign = std::function<void(Target&, const Value&)>;

    struct Row {
        template <class Field, class Class>
        requires std::is_object_v<Field> Row(std::string_view key, Field Class::*field)
            : name(key), assign([field](Target& target, const Value& value) {
                  target.*field = valueAs<Field>(value);
              }) {}

        template <class Parameter, class Class>
        Row(std::string_view key, void (Class::*setter)(Parameter))
            : name(key), assign([setter](Target& target, const Value& value) {
                  (target.*setter)(valueAs<std::remove_cvref_t<Parameter>>(value));
              }) {}

        Row(std::string_view key, Assign custom) : name(key), assign(std::move(custom)) {}

        std::string_view name;
        Assign assign;
    };

    PropertyTable(std::initializer_list<Row> rows) : _rows(rows) {}

    /// Sets one property. Returns false when the table has no such name.
    bool set(Target& target, std::string_view name, const Value& value) const {
        for (const Row& row : _rows) {
            if (row.name == name) {
                row.assign(target, value);
                return true;
            }
        }
        return false;
    }

    /// Sets every member of an object, in its order, skipping the names that the table lacks.
    void apply(Target& target, const Value& object) const {
        for (const auto& [name, value] : object.members()) {
            set(target, name, value);
        }
    }

private:
    std::vector<Row> _rows;
};

} // namespace tavrenn
