/*
 * Lets pugixml read the text, then copies its tree into plain elements that own their strings, so
 * nothing refers to the parser's document afterwards. Lookups walk that copy in document order.
 * The pointers they return lead into the tree and hold only while it lives unchanged.
 */
#include "platform/value/Xml.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

#include <pugixml.hpp>

#include <cmath>

namespace tavrenn {
namespace {

// The root has depth 0, so an element 64 levels below it may hold text but no elements. This
// bounds the recursion here and in `collect`.
constexpr int MAX_DEPTH = 64;

// On failure the element is left half filled, and `parse` discards the whole tree.
bool copyElement(const pugi::xml_node& node, Xml& element, int depth) {
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            // Text on both sides of a child element is joined: `<a>x<b/>y</a>` gives "xy".
            text += child.value();
        } else if (depth == MAX_DEPTH ||
                   !copyElement(child, element.children.emplace_back(), depth + 1)) {
            return false;
        }
    }
    element.text = trim(text);
    return true;
}

const std::string* findAttribute(const Xml& element, std::string_view key) {
    for (const Xml::Attribute& attribute : element.attributes) {
        if (attribute.name == key) {
            return &attribute.value;
        }
    }
    return nullptr;
}

void collect(const Xml& element, std::string_view name, bool deep, std::vector<const Xml*>& found) {
    for (const Xml& child : element.children) {
        if (child.name == name) {
            // Adding a match before going below it gives document order, and matches nested in
            // other matches are found too. The starting element itself is not tested.
            found.push_back(&child);
        }
        if (deep) {
            collect(child, name, deep, found);
        }
    }
}

} // namespace

std::optional<Xml> Xml::parse(std::string_view document) {
    pugi::xml_document parsed;
    Xml root;
    if (!parsed.load_buffer(document.data(), document.size()) ||
        !copyElement(parsed.document_element(), root, 0)) {
        return std::nullopt;
    }
    return root;
}

bool Xml::hasAttribute(std::string_view key) const {
    return findAttribute(*this, key) != nullptr;
}

const std::string& Xml::attribute(std::string_view key) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string ABSENT;
    const std::string* value = findAttribute(*this, key);
    return value ? *value : ABSENT;
}

double Xml::number(std::string_view key, double fallback) const {
    const std::string& value = attribute(key);
    const double parsed = value.empty() ? fallback : toNumber(value);
    // Catches a NaN or an infinity from the conversion; an empty attribute has already been given
    // the fallback.
    return std::isfinite(parsed) ? parsed : fallback;
}

const Xml* Xml::child(std::string_view childName) const {
    const auto found = childrenNamed(childName);
    return found.empty() ? nullptr : found.front();
}

std::vector<const Xml*> Xml::childrenNamed(std::string_view childName) const {
    std::vector<const Xml*> found;
    collect(*this, childName, false, found);
    return found;
}

std::vector<const Xml*> Xml::descendants(std::string_view descendantName) const {
    std::vector<const Xml*> found;
    collect(*this, descendantName, true, found);
    return found;
}

} // namespace tavrenn
