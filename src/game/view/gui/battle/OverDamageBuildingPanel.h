#pragma once

#include "platform/display/Sprite.h"
#include "rules/Battle.h"

#include <array>

namespace tavrenn {

class Bitmap;
class TextField;

/// The stars won so far, and how much of the base has fallen.
class OverDamageBuildingPanel : public Sprite {
public:
    static constexpr Rect AREA{0, 0, 150, 100};

    void resetStar();
    /// Lights the stars up to that one, from 1 to 3. Only `resetStar` puts them out.
    void addStar(int stars);
    void setStarlabel(std::string_view text);

protected:
    void init() override;

private:
    std::array<Ref<Bitmap>, rules::MAX_STARS> _stars;
    Ref<TextField> _percentage;
    int _litStars = 0;
};

} // namespace tavrenn
