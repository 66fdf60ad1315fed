#pragma once

#include "game/model/catalogue/AbstractGameObject.h"
#include "platform/value/PropertyTable.h"

/// What the catalogue's records share in filling themselves.
namespace tavrenn {

template <>
inline rules::LevelList valueAs<rules::LevelList>(const Value& value) {
    return rules::LevelList(value.textOr());
}

/// A price in anything unknown is a price in coin.
template <>
inline rules::Resource valueAs<rules::Resource>(const Value& value) {
    return rules::resourceFromName(value.textOr()).value_or(rules::Resource::Coin);
}

/// The library with a record's shop picture; empty for names that lead out of the shop's folder.
std::string shopImageUrl(std::string_view folder, std::string_view key);

/// Sets a flag from a number. The plain conversion would take the text "0" for true.
template <class Record>
auto numericFlag(bool Record::*flag) {
    return [flag](Record& record, const Value& value) { record.*flag = value.toInt() != 0; };
}

} // namespace tavrenn
