/*
 * Poses and draws a two-legged body from the ground up, each pen hanging from the one before:
 * pelvis, hips, head, arms. Gear drawn on the returned pens therefore follows every lean and
 * bounce. The phase alone drives the motion, through waves for walking and breathing and through
 * closed curves of key values for blows. The face is separate, so that a caller can leave it off.
 */
#include "world/models/Figure.h"

namespace tavrenn::content {
namespace {

constexpr double LEG = 8;
constexpr double ARM = 7;

/// An arm's angles in degrees: forwards from hanging, out to the side, and how far what it holds
/// leans forwards from upright.
struct ArmPose {
    double raise;
    double spread;
    double grip;
};

struct Arms {
    ArmPose weapon;
    ArmPose shield;
};

// Carry wins over every action, then come greeting and attack; moving and idling keep the default
// arms. At a full stride of 1 the weapon arm is raised to 65 and the shield arm to -13, so they
// swing against each other.
Arms armsFor(Pose pose, Fighting fighting) {
    const double stride = pose.action == Action::Move ? wave(pose.phase) : 0;
    const double breath = pose.action == Action::Idle ? 4 * wave(pose.phase) : 0;
    Arms arms{{35 + 30 * stride + breath, 24, 22 - 10 * stride},
              {22 - 35 * stride + breath, 24, 0}};
    if (fighting == Fighting::Carry) {
        return {{150, 30, 0}, {150, 30, 0}};
    }
    if (pose.action == Action::Hello) {
        arms.weapon = {150, 48 + 20 * wave(2 * pose.phase), 0};
    } else if (pose.action == Action::Attack && fighting == Fighting::Swing) {
        // Raise and grip stay in step because both lists have eight keys, as has the lunge of the
        // body. A list of another length would spread its keys over other moments of the blow.
        arms.weapon = {pose.attacking({50, 45, 85, 135, 170, 175, 125, 60}), 22,
                       pose.attacking({78, 60, 25, -20, -55, -65, 25, 76})};
    } else if (pose.action == Action::Attack && fighting == Fighting::Shoot) {
        arms = {{pose.attacking({40, 70, 90, 90, 80, 70, 60, 55}), -8, 0}, {92, -14, 0}};
    } else if (pose.action == Action::Attack) {
        // Carry has already returned, so this branch is left for Cast, which moves both arms.
        arms = {{pose.attacking({90, 70, 70, 110, 140, 150, 130, 95}), 22,
                 pose.attacking({50, 30, 10, 0, -10, -15, 15, 50})},
                {pose.attacking({90, 60, 40, 60, 90, 110, 100, 90}), 35, 0}};
    }
    return arms;
}

/// Draws an arm on the y side of the body and gives the pen of its hand.
Pen drawArm(const Pen& hips, ArmPose pose, const Outfit& outfit) {
    const double thickness = 1.3 + 0.8 * outfit.girth;
    const Pen arm = hips.at(0, 5.4 * outfit.girth, 9).pitched(-pose.raise).rolled(-pose.spread);
    arm.rod({}, {0, 0, 2 - ARM}, thickness, outfit.sleeves);
    arm.up(-ARM).ball(thickness + 0.3, outfit.skin);
    // Undoes the spread and then the raise, in reverse order, so that only the grip remains. What
    // is held leans by that angle from the hips' upright, wherever the arm points.
    return arm.up(-ARM).rolled(pose.spread).pitched(pose.raise + pose.grip);
}

} // namespace

double Pose::attacking(std::initializer_list<double> keys, double rest) const {
    if (action != Action::Attack) {
        return rest;
    }
    // With eight keys, phase 0.9 gives position 7.2: a fifth of the way from the last key back to
    // the first. That wrap closes the loop, and phase 1 equals phase 0. While attacking, the list
    // must not be empty and the phase not negative.
    const double position = phase * static_cast<double>(keys.size());
    const auto index = static_cast<std::size_t>(floorToInt(position));
    const double from = keys.begin()[index % keys.size()];
    const double to = keys.begin()[(index + 1) % keys.size()];
    return from + (to - from) * (position - std::floor(position));
}

Figure Figure::draw(const Pen& ground, Pose pose, const Outfit& outfit) {
    const bool walking = pose.action == Action::Move && !outfit.flying;
    const double stride = walking ? wave(pose.phase) : 0;
    // Taking the absolute value gives two bounces in a loop, one for each step; the quarter shift
    // puts the body highest as the legs pass.
    const double bounce = walking                        ? 1.3 * std::abs(wave(pose.phase + 0.25))
                          : pose.action == Action::Hello ? 3 * std::abs(wave(pose.phase))
                                                         : 0.35 * wave(pose.phase);
    const Pen pelvis = ground.up(LEG + bounce);

    double step = 40 * stride;
    for (const Pen& side : pelvis.bothSides()) {
        const Pen leg = side.at(0, 2.7 * outfit.girth, 0).pitched(outfit.flying ? 25 : step);
        leg.rod({}, {0, 0, 3 - LEG}, 1.2 + outfit.girth, outfit.trousers);
        leg.rod({0, 0, 1.9 - LEG}, {2.2, 0, 1.7 - LEG}, 1.3 + 0.9 * outfit.girth, outfit.boots);
        // Flipped between the sides, so one leg goes forwards as the other goes back.
        step = -step;
    }

    const double lunge =
        outfit.fighting == Fighting::Shoot ? 0 : pose.attacking({16, 8, 0, -6, -11, -12, 4, 18});
    // Only the trunk leans, as the legs hang from the pelvis. Shooters don't lunge.
    const Pen hips = pelvis.pitched(pose.action == Action::Move ? 7 : lunge).turned(-8 * stride);
    hips.scaled(0.9 * outfit.girth, outfit.girth, 1)
        .lathe({{0, -1.5}, {4.8, -1}, {5.8, 2}, {5.7, 6}, {4.8, 9.5}, {2.5, 11.5}}, outfit.shirt);

    // Tipping the head back shows the face to a camera that looks down.
    const Pen head = hips.up(10 + 6.4 * outfit.headSize).pitched(-12).scaled(outfit.headSize);
    head.ball(HEAD, outfit.skin);

    const Arms arms = armsFor(pose, outfit.fighting);
    const auto [left, right] = hips.bothSides();
    return {hips, head, drawArm(left, arms.weapon, outfit), drawArm(right, arms.shield, outfit)};
}

Pen onHead(const Pen& head, double sideways, double upwards) {
    // The pen ends on the skin with its x axis pointing outwards, so features can be flattened
    // along x.
    return head.turned(sideways).pitched(-upwards).at(Figure::HEAD, 0, 0);
}

void drawEye(const Pen& socket, double size, Color iris) {
    const Pen eye = socket.scaled(size * 0.4, size, size * 1.15);
    eye.ball(1, glowing(palette::WHITE));
    // Reaches to 1.34, through the white of radius 1; the glint lies further out still.
    eye.at(0.6, 0, 0).scaled(1, 1, 1.08).ball(0.74, iris);
    eye.at(1.15, 0.22, 0.3).ball(0.24, glowing(palette::WHITE));
}

void drawFace(const Pen& head, const Material& nose) {
    for (const Pen& side : head.bothSides()) {
        drawEye(onHead(side, 24, -1), 1.75);
        onHead(side, 44, -20).scaled(0.2, 1.2, 0.9).ball(1.3, rgb(0xF79A88));
        onHead(side, 88, -8).ball(1.6, nose);
    }
    onHead(head, 0, -13).ball(1.25, nose);
}

} // namespace tavrenn::content
