#include "services/utils/Collision.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/value/Convert.h"

namespace tavrenn::Collision {
namespace {

constexpr ColorTransform SOLID_RED{1, 1, 1, 1, 255, -255, -255, 255};
constexpr ColorTransform SOLID_WHITE{1, 1, 1, 1, 255, 255, 255, 255};
/// The difference of white and red, which only a pixel of both objects has.
constexpr Argb CYAN = 0xFF00FFFF;

/// From the object's space to that of a picture of the stage area.
Matrix intoArea(const DisplayObject& object, const Rect& area) {
    Matrix matrix;
    for (const DisplayObject* node = &object; node; node = node->parent()) {
        matrix = matrix.then(node->matrix());
    }
    return matrix.then(Matrix::translation(-area.x, -area.y));
}

} // namespace

std::optional<Rect> getCollision(DisplayObject& a, DisplayObject& b) {
    const Rect area = a.getBounds(nullptr).intersection(b.getBounds(nullptr));
    if (area.width < 1 || area.height < 1) {
        return std::nullopt;
    }
    const auto picture = make<BitmapData>(toInt(area.width), toInt(area.height));
    picture->draw(a, intoArea(a, area), SOLID_RED);
    picture->draw(b, intoArea(b, area), SOLID_WHITE, BlendMode::Difference);
    const Rect shared = picture->colorBounds(0xFFFFFFFF, CYAN);
    return Rect{shared.x + area.x, shared.y + area.y, shared.width, shared.height};
}

bool isColliding(DisplayObject& a, DisplayObject& b, double minimumArea) {
    const auto shared = getCollision(a, b);
    return shared && shared->width * shared->height > minimumArea;
}

} // namespace tavrenn::Collision
