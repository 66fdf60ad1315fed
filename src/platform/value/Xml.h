#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrenn {

/// An XML element with everything below it, as a plain value.
struct Xml {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    /// The element's own text and CDATA, without white space at the ends.
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Xml> children;

    /// The root element, or nothing when the text is not well-formed or is nested absurdly deep.
    static std::optional<Xml> parse(std::string_view document);

    bool hasAttribute(std::string_view key) const;
    /// The attribute's value; empty when it is absent.
    const std::string& attribute(std::string_view key) const;
    /// The attribute as a finite number, or the fallback when it is absent or is not one.
    double number(std::string_view key, double fallback = 0) const;

    /// The first child of that name, or null.
    const Xml* child(std::string_view childName) const;
    std::vector<const Xml*> childrenNamed(std::string_view childName) const;
    /// Every element of that name at any depth below this one, in document order.
    std::vector<const Xml*> descendants(std::string_view descendantName) const;
};

} // namespace tavrenn
