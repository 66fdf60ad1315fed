#pragma once

#include "engine/lattix/geom/Pt.h"
#include "platform/events/Event.h"

#include <string_view>

namespace tavrenn {

class Node;

/// What the scene graph and the view report.
struct IsoEvent : Event {
    /// A display object's first change of position, size or style since its last render.
    static constexpr EventType<IsoEvent> INVALIDATE{"lattix_invalidate"};
    static constexpr EventType<IsoEvent> RENDER{"lattix_render"};
    static constexpr EventType<IsoEvent> RENDER_COMPLETE{"lattix_renderComplete"};
    /// A render applied a new position or size. These two also bubble up the display list.
    static constexpr EventType<IsoEvent> MOVE{"lattix_move"};
    static constexpr EventType<IsoEvent> RESIZE{"lattix_resize"};
    static constexpr EventType<IsoEvent> CHILD_ADDED{"lattix_childAdded"};
    static constexpr EventType<IsoEvent> CHILD_REMOVED{"lattix_childRemoved"};

    using Event::Event;

    /// The node concerned: the child that came or went, else the sender. Null from a view.
    Node* node = nullptr;
    /// "position", "size" or "currentPt". A size is carried as (width, length, height).
    std::string_view propName;
    Pt oldValue;
    Pt newValue;
};

} // namespace tavrenn
