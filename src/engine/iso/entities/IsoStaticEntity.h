#pragma once

#include "engine/iso/entities/IsoMapEntity.h"
#include "platform/value/Xml.h"

namespace tavrenn {

/// A map entity that stands still and shows the building atlas's frames for its cache key. It
/// builds its image in `init()`, takes its tiles when it joins the map, and sends the ready event
/// after every build and to every listener that comes later.
class IsoStaticEntity : public IsoMapEntity {
public:
    static constexpr Rgb MOVE_GRID_COLOR = 0x24CEE0;

    using IsoMapEntity::IsoMapEntity;

    /// Builds the image anew, from the present key and footprint.
    void initialize();
    /// Shows the frames of a key as the only image; without frames, an empty container.
    void initSkin(const std::string& key);

    /// The rim of cells on each side of the footprint that is not part of the entity's box.
    virtual int offsetGrid() const { return _offsetGrid; }
    void setOffsetGrid(int cells) { _offsetGrid = cells; }

    /// Redraws the outline of the footprint's cells, and makes a dragged entity opaque again.
    void drawMoveGrid(Rgb color = MOVE_GRID_COLOR);
    /// Makes the entity glow while the point of the application's screen lies on its image.
    void checkHilighted(Point onStage);

    /// The entity as an element of a layout.
    virtual Xml toXML() const;
    /// Where the kind's art would be downloaded from. Throws unless the kind says.
    virtual std::string assetURL() const;

    void dispose() override;

protected:
    void init() override;
    void onAddedToMap() override;
    void onListenerAdded(EventName type) override;
    std::vector<Weak<IsoMapEntity>> calculateObjectsAboveInScene() const override { return {}; }

    /// Sizes the box: the footprint less its rim.
    virtual void setOwnerSize();
    /// Takes down the main image.
    virtual void clear();
    /// Takes the entity off its map for good, and then its record from the player.
    void realyToDestry();
    /// For a kind whose record the player keeps in a list.
    virtual void removeRecord() {}
    /// A listener for a kind that downloads its art: falls back on what the atlas has.
    void onLoadError();
    /// The name of the element that `toXML` gives.
    virtual std::string xmlName() const { return "StaticEntity"; }

private:
    int _offsetGrid = 1;
};

} // namespace tavrenn
