/*
 * Keeps the cut frames and pictures of six built-in atlases in one registry and finds them by
 * name. prefetch() starts the decoding, then init() and initViews() each cut their share of the
 * atlases into the registry's maps. The getters only search those maps, so they find nothing until
 * the matching step has run. Some of them log a miss and others return null silently, while the
 * shop background stands apart and is loaded on demand.
 */
#include "services/texture/ViewFactory.h"

#include "platform/core/Scope.h"
#include "services/texture/TextureAtlas.h"
#include "services/utils/MissingContent.h"

namespace tavrenn::ViewFactory {
namespace {

using NameRule = TextureAtlas::NameRule;

constexpr char GUI[] = "gui";
constexpr char SHADOWS[] = "building_shadows";
constexpr char BUILDINGS[] = "buildings";
constexpr char ANIMATIONS[] = "building_animations";
constexpr char EFFECTS[] = "effects";
constexpr char ARMS[] = "arms";

// One map for each atlas. A map stays empty until its atlas is cut, which a lookup cannot tell
// from an unknown name.
struct Registry {
    TextureAtlas::ByName<Ref<BitmapData>> gui;
    TextureAtlas::ByName<Ref<BitmapData>> shadows;
    TextureAtlas::ByName<Frames> buildings;
    TextureAtlas::ByName<Frames> buildingAnimations;
    TextureAtlas::ByName<Frames> effects;
    TextureAtlas::ByName<Frames> arms;
    Ref<BitmapData> shopBackground;
};

Registry& registry() {
    return single<Registry>();
}

// Gives null for an unknown name and never adds an entry, as operator[] would.
template <class Entry>
Entry lookUp(const TextureAtlas::ByName<Entry>& atlas, std::string_view name) {
    const auto found = atlas.find(name);
    return found == atlas.end() ? nullptr : found->second;
}

/// For the atlases whose users have nothing to fall back on.
template <class Entry>
Entry require(const TextureAtlas::ByName<Entry>& atlas, std::string_view name) {
    // An entry that is present but null is reported just like a missing one.
    Entry entry = lookUp(atlas, name);
    if (!entry) {
        reportMissing("frame", name);
    }
    return entry;
}

} // namespace

void prefetch() {
    for (const char* atlas : {GUI, ANIMATIONS, BUILDINGS, EFFECTS, ARMS, SHADOWS}) {
        TextureAtlas::prefetch(atlas);
    }
}

void init() {
    registry().gui = TextureAtlas::builtIn(GUI).bitmaps();
    registry().shadows = TextureAtlas::builtIn(SHADOWS).bitmaps();
}

// Replaces four whole maps, so a second call cuts these atlases again.
void initViews() {
    Registry& cut = registry();
    cut.buildings = TextureAtlas::builtIn(BUILDINGS).frames(NameRule::Building);
    cut.buildingAnimations = TextureAtlas::builtIn(ANIMATIONS).frames(NameRule::DropSuffix);
    cut.effects = TextureAtlas::builtIn(EFFECTS).frames(NameRule::DropSuffix);
    cut.arms = TextureAtlas::builtIn(ARMS).frames(NameRule::DropSuffix);
}

Ref<BitmapData> getGUIBmpData(std::string_view name) {
    return require(registry().gui, name);
}

// A miss is not logged here, nor for buildings and their animations, so the caller has to check
// for null.
Ref<BitmapData> getBuildingShadow(std::string_view name) {
    return lookUp(registry().shadows, name);
}

Frames getBuildingVector(std::string_view key) {
    return lookUp(registry().buildings, key);
}

Frames getBuildingAnimationVector(std::string_view key) {
    return lookUp(registry().buildingAnimations, key);
}

Frames getEffectVector(std::string_view name) {
    return require(registry().effects, name);
}

Frames getArmsVector(std::string_view name) {
    return require(registry().arms, name);
}

Ref<BitmapData> shopBgBitmap() {
    // A reference to the registry's own field, so the assignment below keeps the picture for later
    // calls. If loading gives null, the next call tries again.
    Ref<BitmapData>& picture = registry().shopBackground;
    if (!picture) {
        picture = builtInPicture("ui/shop_bg.png");
    }
    return picture;
}

} // namespace tavrenn::ViewFactory
