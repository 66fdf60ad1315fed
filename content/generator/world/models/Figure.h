#pragma once

#include "world/render/Model.h"

namespace tavrenn::content {

enum class Action { Idle, Hello, Move, Attack };

/// A moment in one loop of an action. A blow lands as its loop ends.
struct Pose {
    Action action = Action::Idle;
    double phase = 0;

    /// Follows a closed curve through evenly spaced values while attacking; else gives `rest`.
    double attacking(std::initializer_list<double> keys, double rest = 0) const;
};

/// How a figure carries its arms into a fight.
enum class Fighting { Swing, Shoot, Cast, Carry };

struct Outfit {
    Material skin = palette::SKIN;
    Material shirt = palette::CREAM;
    Material sleeves = shirt;
    Material trousers = palette::DARK_WOOD;
    Material boots = rgb(0x4E3328);
    /// The width of the body and the size of the head, against those of an ordinary villager.
    double girth = 1;
    double headSize = 1;
    Fighting fighting = Fighting::Swing;
    bool flying = false;
};

/// A two-legged body in a pose, facing along x, with pens where its gear goes. What a hand holds
/// points along that pen's z axis.
struct Figure {
    /// The radius of the head in the coordinates of `head`.
    static constexpr double HEAD = 7.5;

    /// Draws the body, with a bare and faceless head.
    static Figure draw(const Pen& ground, Pose pose, const Outfit& outfit);

    Pen hips;
    Pen head;
    Pen weaponHand;
    Pen shieldHand;
};

/// A point on a head, facing out: so many degrees to the side and up from straight ahead.
Pen onHead(const Pen& head, double sideways, double upwards);
void drawEye(const Pen& socket, double size, Color iris = palette::INK);
/// Two eyes and a nose.
void drawFace(const Pen& head, const Material& nose);

} // namespace tavrenn::content
