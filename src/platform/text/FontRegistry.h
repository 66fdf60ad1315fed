#pragma once

#include "platform/core/Scope.h"

#include <map>
#include <string>

namespace tavrenn {

/// Gives the application's font names to installed fonts. Glyphs that a font lacks come from any
/// other font, so Chinese appears in every language.
class FontRegistry {
public:
    explicit FontRegistry(SingleKey) {}
    static FontRegistry& instance() { return single<FontRegistry>(); }

    /// The description lists families in order of preference, then a style: "Sans,Serif Bold".
    /// The empty name is the font of formats that name none.
    void registerFont(const std::string& name, std::string description);
    bool hasFont(const std::string& name) const { return _descriptions.contains(name); }

    /// What a name stands for; one that is not registered stands for itself.
    std::string describe(const std::string& name) const;

private:
    std::map<std::string, std::string> _descriptions;
};

} // namespace tavrenn
