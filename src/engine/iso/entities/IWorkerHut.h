#pragma once

#include "engine/iso/map/GridPoint.h"

namespace tavrenn {

/// What a builder knows of the hut that it belongs to.
class IWorkerHut {
public:
    virtual ~IWorkerHut() = default;

    /// The origin of the hut's footprint.
    virtual GridPoint hutCell() const = 0;
    virtual void setBusy(bool busy) = 0;
};

} // namespace tavrenn
