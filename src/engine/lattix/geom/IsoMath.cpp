/*
 * Sends each conversion through one shared projection that is looked up at the time of the call.
 * Replacing it therefore changes later conversions, while results worked out earlier keep the old
 * projection and have to be computed again.
 */
#include "engine/lattix/geom/IsoMath.h"

#include "engine/lattix/geom/IsoTransformation.h"
#include "platform/core/Scope.h"

namespace tavrenn::IsoMath {

namespace {

struct Projection {
    DefaultIsometricTransformation plain;
    std::shared_ptr<const IAxonometricTransformation> custom;
};

} // namespace

Pt isoToScreen(Pt iso) {
    return transformationObject().spaceToScreen(iso);
}

Pt screenToIso(Pt screen) {
    return transformationObject().screenToSpace(screen);
}

const IAxonometricTransformation& transformationObject() {
    const Projection& projection = single<Projection>();
    return projection.custom ? *projection.custom : projection.plain;
}

void setTransformationObject(std::shared_ptr<const IAxonometricTransformation> transformation) {
    single<Projection>().custom = std::move(transformation);
}

} // namespace tavrenn::IsoMath
