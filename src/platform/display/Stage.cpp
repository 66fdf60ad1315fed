/*
 * Answers the stage's area from its size and lets only the first exit call, even a nested one,
 * dispatch.
 */
#include "platform/display/Stage.h"

namespace tavrenn {

Rect Stage::area() const {
    return {0, 0, static_cast<double>(_stageWidth), static_cast<double>(_stageHeight)};
}

void Stage::setStageSize(int width, int height) {
    _stageWidth = width;
    _stageHeight = height;
}

void Stage::exit() {
    if (!std::exchange(_isExiting, true)) {
        dispatchEvent(EXITING);
    }
}

} // namespace tavrenn
