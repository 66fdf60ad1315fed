#pragma once

#include "platform/core/Scope.h"

#include <map>
#include <string>

namespace tavrenn {

class NorvLoadImage;
class NorvLoadXML;

/// Loads and cuts the sprite sheets of an army ahead of its battle, so that no drop waits for one.
class TroopSheets : public Object {
public:
    explicit TroopSheets(SingleKey) {}
    static TroopSheets& instance() { return single<TroopSheets>(); }

    /// Does nothing for an unknown kind of troop, or one whose sheet is there or on its way.
    void preload(std::string_view itemid);

private:
    struct Download {
        Ref<NorvLoadImage> picture;
        Ref<NorvLoadXML> atlas;
    };

    void cutIfComplete(const std::string& key);

    /// By cache key. A failed one stays, and leaves the next try to the troop itself.
    std::map<std::string, Download> _downloads;
};

} // namespace tavrenn
