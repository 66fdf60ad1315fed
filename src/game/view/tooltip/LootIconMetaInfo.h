#pragma once

#include "platform/core/Object.h"
#include "platform/display/Effects.h"
#include "services/utils/IDisposable.h"

#include <optional>
#include <string>

namespace tavrenn {

class DisplayObject;
struct LootItem;

/// How a drop of loot is labelled, and the bar of the HUD that it flies to.
class LootIconMetaInfo : public IDisposable {
public:
    explicit LootIconMetaInfo(const LootItem& loot);

    const std::optional<std::string>& itemTextStr() const { return _itemTextStr; }
    Rgb itemTextColor() const { return _itemTextColor; }
    /// Null when no bar counts this kind of loot.
    Ref<DisplayObject> flyToTarget() const { return _flyToTarget.lock(); }

    void dispose() override;

private:
    std::optional<std::string> _itemTextStr;
    Rgb _itemTextColor;
    Weak<DisplayObject> _flyToTarget;
};

} // namespace tavrenn
