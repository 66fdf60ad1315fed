#pragma once

#include "engine/lattix/core/IsoDisplayObject.h"

#include <variant>

namespace tavrenn {

/// An iso object that shows a stack of pictures or display objects.
class IsoSprite : public IsoDisplayObject {
public:
    using LookFactory = std::function<Ref<DisplayObject>()>;
    using Look = std::variant<Ref<BitmapData>, Ref<DisplayObject>, LookFactory>;

    using IsoDisplayObject::IsoDisplayObject;

    const std::vector<Look>& sprites() const { return _sprites; }
    /// The looks, from the bottom up. At the next render they become the container's only children.
    virtual void setSprites(std::vector<Look> looks);
    /// The display objects that the looks gave at that render.
    const std::vector<Ref<DisplayObject>>& actualSprites() const { return _actualSprites; }

    /// Has the looks rebuilt at the next render, without invalidating the scene.
    void invalidateSprites() { _spritesInvalidated = true; }
    void invalidateSkins() { invalidateSprites(); }
    bool isInvalidated() const override { return isPositionInvalidated() || _spritesInvalidated; }

    Ref<IsoDisplayObject> clone() const override { return makeOfSameSize<IsoSprite>(); }

protected:
    void renderLogic(bool recursive) override;
    virtual void renderSprites();

    /// Makes the looks the only children of `holder` and returns what they gave. Nothing is taken
    /// out and added again when they are there already.
    static std::vector<Ref<DisplayObject>> showLooks(Container& holder,
                                                     const std::vector<Look>& looks);

private:
    bool _spritesInvalidated = false;
    std::vector<Look> _sprites;
    std::vector<Ref<DisplayObject>> _actualSprites;
};

} // namespace tavrenn
