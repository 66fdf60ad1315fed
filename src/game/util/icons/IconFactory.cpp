/*
 * Builds interface icons by looking up a name among the atlas rectangles and wrapping the shared
 * sheet in a new sprite. The named getters come down to one cutting step, which differs only in
 * entry, scale and trimming. Shop pictures bypass the atlas and load from a URL built from their
 * name.
 */
#include "game/util/icons/IconFactory.h"

#include "services/config/ContentUrl.h"
#include "services/texture/TextureAtlas.h"
#include "services/utils/MissingContent.h"

namespace tavrenn {

// Keeps the sheet and its rectangles together, as the rectangles only make sense on that picture.
struct IconFactory::Sheet {
    explicit Sheet(const TextureAtlas& atlas)
        : picture(atlas.sheet()), entries(atlas.rects(TextureAtlas::NameRule::Whole)) {}

    Ref<BitmapData> picture;
    TextureAtlas::ByName<std::vector<FreameRect>> entries;
};

IconFactory::IconFactory()
    : _icons(std::make_unique<Sheet>(TextureAtlas::builtIn("icons"))),
      _oilBitmap(builtInPicture("ui/oil.png")) {}

// Defined here because the unique_ptr needs the complete Sheet to delete it, and the header only
// declares that type.
IconFactory::~IconFactory() = default;

IconFactory::Icon IconFactory::cut(std::string_view name, double scale, bool trim) const {
    const auto entry = _icons->entries.find(name);
    if (entry == _icons->entries.end()) {
        reportMissing("frame", name);
    }
    // A missing name is reported but still gives a sprite, with no frames, so callers need no null
    // check. The frames are copied because later icons use the same entry.
    auto frames = entry != _icons->entries.end() ? entry->second : std::vector<FreameRect>();
    return make<SpriteSheetImage>(_icons->picture, std::move(frames),
                                  FrameOptions{.scale = scale, .trim = trim});
}

IconFactory::Icon IconFactory::getUIIconByName(std::string_view name, double scale) const {
    return trimmed(name, scale);
}

IconFactory::Icon IconFactory::getIconWithName(std::string_view name, double scale) const {
    return whole(name, scale);
}

IconFactory::Icon IconFactory::getButtonWithName(std::string_view name, double scale) const {
    return whole(name, scale);
}

// The channel is not itself the entry name: "tw" is drawn from "paydollar".
IconFactory::Icon IconFactory::getCashIcon(std::string_view channel, double scale) const {
    constexpr std::pair<std::string_view, std::string_view> MONEY[] = {
        {"91", "pay91"}, {"Plix", "payrmb"}, {"tw", "paydollar"}};

    for (const auto& [known, entry] : MONEY) {
        if (channel == known) {
            return trimmed(entry, scale);
        }
    }
    return trimmed("91", scale);
}

// The first three types are also atlas entry names, so they pass straight through. "cash" follows
// the channel set at that moment: with the initial "Plix" it shows "payrmb". Unlike the getters by
// name, this one can return null.
IconFactory::Icon IconFactory::getResourceIconByType(std::string_view type, double scale) const {
    if (type == "coin" || type == "oil" || type == "points") {
        return trimmed(type, scale);
    }
    return type == "cash" ? getCashIcon(_paymentChanel, scale) : nullptr;
}

Ref<Image> IconFactory::getShopItemIcon(std::string_view name, int width, int height) {
    return make<Image>(getShopItemUrl(name), width, height);
}

std::string IconFactory::getShopItemUrl(std::string_view name) {
    return fillUrl("/assets/shop/images/$.png", name);
}

} // namespace tavrenn
