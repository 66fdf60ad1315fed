#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace tavrenn {

class IsoBuilding;
class ScrollTouchList;

/// The map editor's controls: a strip at the left edge with a card for every building of the
/// catalogue, named after its item id, and the button "endEdit", which sends the layout.
class MapEditeUI : public Sprite {
public:
    /// Puts a building of level 1 on the map, free of charge, and asks to confirm its place.
    void addBuilding(const std::string& itemid);

    ScrollTouchList& list() const { return *_list; }

protected:
    void init() override;

private:
    void confirm();

    Ref<ScrollTouchList> _list;
    /// The one that waits to be confirmed.
    Weak<IsoBuilding> _building;
    int _nextDataid = 1;
};

} // namespace tavrenn
