/*
 * Draws the builder and ten troops, and finds the right drawing function by art key. Most of them
 * ask Figure::draw for a posed body, then hang clothes, faces and gear on the head, hips and hands
 * it returns. The airship and the dragon are assembled from primitives instead. The pose's phase
 * and action drive the moving parts, and lists of eight numbers give values for the steps of an
 * attack. The functions keep no state between calls, so a picture depends on the pen and pose
 * passed in. Callers reach them through characterOf, which searches the table at the end.
 */
#include "world/models/Characters.h"

#include "world/models/Props.h"

#include <stdexcept>
#include <string>

namespace tavrenn::content {
namespace {

using namespace materials;
using namespace props;

constexpr double HEAD = Figure::HEAD;
// Height of a flier's pen above the ground before its bob. The airship's bomb drop is sized
// against it, so a change here moves the point where the bomb ends its fall.
constexpr double FLYING_HEIGHT = 34;
constexpr Color RUDDY = rgb(0xF4A184);

void belt(const Pen& hips, double girth, const Material& material) {
    hips.up(2).scaled(0.9 * girth, girth, 1).ring(5.5, 1, material);
    hips.at(5.7 * girth, 0, 2).ball(1.3, GOLD);
}

/// Covers the crown and the back of the head and leaves the face free.
void hair(const Pen& head, const Material& material) {
    // A ball barely larger than the head is moved back and up. Its top comes out 1.2 above the
    // head's, while its front falls 1.4 short of the head's front and stays hidden inside. Moving
    // it forward would bring hair through the face.
    head.at(-1.5, 0, 1.1).ball(HEAD + 0.1, material);
}

// Half a mouth is drawn on each side from the middle line outwards. The two strokes of a half
// share the point {-0.1, 1, 0.25}, so the lips stay joined as they curl up at the corner.
void smile(const Pen& head) {
    const Color lips = rgb(0x8E2F34);
    for (const Pen& side : onHead(head, 0, -33).bothSides()) {
        side.rod({}, {-0.1, 1, 0.25}, 0.3, lips);
        side.rod({-0.1, 1, 0.25}, {-0.25, 1.8, 0.9}, 0.3, lips);
    }
}

// The bob uses the same phase as the wings of the angel and the dragon, which keeps body and
// wingbeat in step.
Pen aloft(const Pen& ground, Pose pose) {
    return ground.up(FLYING_HEIGHT - 1.5 * wave(pose.phase));
}

void builder(const Pen& pen, Pose pose) {
    const Color ginger = rgb(0xC8622A);
    const Figure figure = Figure::draw(
        pen, pose, {.shirt = palette::BLUE, .sleeves = palette::CREAM, .trousers = palette::BLUE});
    drawFace(figure.head, RUDDY);
    hair(figure.head, ginger);
    for (const Pen& side : figure.head.bothSides()) {
        onHead(side, 0, -27).rod({}, {-1, 3.8, -0.6}, {1.4, 1}, ginger);
    }
    // The dome and its brim hang from one tilted pen, so the hat can be moved or tipped as a
    // whole. The brim is 0.8 wider than the dome and slides 1 forward to make a peak.
    const Pen hat = figure.head.at(-0.5, 0, 3.2).pitched(-10);
    hat.dome(7.8, 6.4, glossy(palette::GOLD));
    hat.at(1, 0, 0).cylinder(8.6, 1, glossy(palette::GOLD));
    belt(figure.hips, 1, palette::DARK_WOOD);
    figure.weaponHand.rod({0, 0, -2}, {0, 0, 11}, 0.9, palette::WOOD);
    figure.weaponHand.up(9).box({9, 4.6, 4.6}, STEEL);
}

/// A farmhand gone to war, with a cooking pot for a helmet and its lid for a shield.
void workman(const Pen& pen, Pose pose) {
    const Figure figure = Figure::draw(pen, pose, {.shirt = palette::RED, .girth = 1.08});
    drawFace(figure.head, RUDDY);
    smile(figure.head);
    hair(figure.head, rgb(0x5A3622));
    // The handle is drawn from the pot's own pen and therefore tilts with it. The pot's profile
    // runs from the flared rim up to the axis, which closes its top.
    const Pen pot = figure.head.at(-0.8, 0, 3.4).pitched(-12).rolled(8);
    pot.lathe({{8.4, 0}, {7.2, 1}, {6.8, 5.4}, {5.6, 6.2}, {0, 6.2}}, STEEL);
    pot.rod({-4, -5, 2}, {-8, -11, 3}, 1, IRON);
    belt(figure.hips, 1.08, palette::DARK_WOOD);
    sword(figure.weaponHand, 18);
    const Pen lid = figure.shieldHand.turned(35).at(2, 0, 1);
    roundel(lid, 5, palette::WOOD, STEEL);
    lid.at(2, 0, 0).ball(1.5, STEEL);
}

// An archer whose string and arrow move together as the bow is drawn. The bow swings to 0 degrees
// in an attack and rests at 55 otherwise, so the arrow lines up with the shot.
void marksman(const Pen& pen, Pose pose) {
    const Color green = rgb(0x1F8F7A);
    const Figure figure = Figure::draw(
        pen, pose,
        {.shirt = green, .sleeves = palette::CREAM, .girth = 0.88, .fighting = Fighting::Shoot});
    drawFace(figure.head, RUDDY);
    smile(figure.head);
    hair(figure.head, rgb(0x7A4326));
    const Pen cap = figure.head.at(-0.6, 0, 3.6).pitched(-14);
    cap.scaled(1.2, 1, 1).lathe({{8.2, 1.6}, {7.2, 0}, {5.6, 4}, {0, 9.5}}, green);
    cap.rod({0, 5.5, 3}, {-6, 7.5, 12}, {0.7, 1.7}, palette::RED);
    belt(figure.hips, 0.88, palette::DARK_WOOD);

    const Pen quiver = figure.hips.at(-6, 1, 2).rolled(-22);
    quiver.cylinder(2.4, 11, palette::DARK_WOOD);
    quiver.rod({0, 0, 11}, {0, 0, 13}, 1.8, palette::CREAM);

    const Pen bow = figure.shieldHand.turned(pose.action == Action::Attack ? 0 : 55)
                        .at(2, 0, 1)
                        .scaled(1.25, 1, 1);
    // How far the string is pulled back at each step of the attack. Zero means a straight string
    // and no arrow, as in the first three steps.
    const double drawn = pose.attacking({0, 0, 0, 1.5, 3, 4.5, 5.5, 6});
    // The lower limb is the upper one mirrored in z. Both halves of the string end at x = -3.5 -
    // drawn and z = 0, a point the mirror leaves in place, so they meet there at any pull.
    for (const Pen& limb : {bow, bow.scaled(1, 1, -1)}) {
        limb.rod({1.5, 0, 0}, {0, 0, 6}, 0.9, palette::GOLD);
        limb.rod({0, 0, 6}, {-3.5, 0, 10.5}, {0.9, 0.6}, palette::GOLD);
        limb.rod({-3.5, 0, 10.5}, {-3.5 - drawn, 0, 0}, 0.25, glowing(palette::CREAM));
    }
    if (drawn > 0) {
        // Both ends move back by the same amount, so the arrow keeps its length of 14.5 and its
        // tail stays on the string. At the full pull of 6 it runs from -9.5 to 5.
        bow.rod({-3.5 - drawn, 0, 0}, {11 - drawn, 0, 0}, 0.55, palette::CREAM);
    }
}

/// A raccoon with a swag bag.
void greedykid(const Pen& pen, Pose pose) {
    const Color fur = rgb(0xA9A6B8);
    const Color mask = rgb(0x3A3348);
    const Figure figure = Figure::draw(
        pen.scaled(0.88), pose,
        {.skin = fur, .shirt = palette::VIOLET, .trousers = mask, .girth = 0.9, .headSize = 1.08});
    for (const Pen& side : figure.head.bothSides()) {
        // The patch is flattened along the line of sight and set slightly into the head, and the
        // eye is then placed further out, so the mask surrounds the eye without covering it.
        onHead(side, 30, 2).at(-0.9, 0, 0).scaled(0.42, 1.25, 0.95).ball(3.4, mask);
        drawEye(onHead(side, 25, 3).at(0.5, 0, 0), 1.7);
        const Pen ear = side.at(-1, 4.4, 5).rolled(28).scaled(0.6, 1, 1);
        ear.cone(3.4, 6.5, mask);
        onHead(side, 65, -22).rod({-1, 0, 0}, {2.4, 0, 0}, {2.4, 0.6}, palette::WHITE);
    }
    const Pen snout = onHead(figure.head, 0, -20);
    snout.rod({-1, 0, 0}, {2, 0, 0.6}, {2.8, 1.6}, palette::WHITE);
    snout.at(3.4, 0, 1).ball(1.1, glossy(palette::INK));

    // The half turn points the tail away from the face, since a character looks along x, and the
    // wave swings it up to its 22 degrees about that line.
    Pen tail = figure.hips.at(-4, 0, 0).turned(180 + 22 * wave(pose.phase));
    for (int band = 0; band < 5; ++band) {
        // Each band starts from the pen of the band before, so the small pitches add up to a
        // curve: the last band is bent by 5 * 9 = 45 degrees. Even bands are dark, which puts dark
        // fur at both the root and the tip.
        tail = tail.pitched(-9).at(2.5, 0, 0);
        tail.ball(2 + wave(band * 0.1), band % 2 == 0 ? mask : fur);
    }
    const Pen sack = figure.hips.at(-8, -3, 11);
    sack.ball(6, palette::SAND);
    coin(sack.up(7).rolled(60), 2.8);
    sword(figure.weaponHand, 12);
}

// A one-eyed giant. Shirt, trousers and boots take the colour of the hide, so the body looks bare
// and the pelt around the hips is its clothing.
void cyclops(const Pen& pen, Pose pose) {
    const Color hide = rgb(0x7FA9D8);
    const Figure figure = Figure::draw(pen.scaled(1.55), pose,
                                       {.skin = hide,
                                        .shirt = hide,
                                        .trousers = hide,
                                        .boots = hide,
                                        .girth = 1.5,
                                        .headSize = 0.85});
    drawEye(onHead(figure.head, 0, 8), 3.2, rgb(0x5A2814));
    onHead(figure.head, 0, 38).rod({0, -3, 0}, {0, 3, 0}, 1.1, toned(hide, -0.45));
    onHead(figure.head, 0, 68).pitched(90).up(-1).cone(2.4, 7, palette::CREAM);
    onHead(figure.head, 0, -33).scaled(0.5, 3.6, 1).ball(1, palette::INK);
    for (const Pen& side : figure.head.bothSides()) {
        onHead(side, 22, -38).at(0.4, 0, 0).pitched(-10).cone(1.1, 3.6, palette::WHITE);
        onHead(side, 88, 0).rod({}, {2.4, 0, 1.5}, {1.9, 0.7}, hide);
    }
    const Material pelt(rgb(0xB9702F), Pattern::Thatch);
    figure.hips.scaled(0.9, 1, 1).lathe({{9.8, -3.5}, {9, 2.5}, {0, 2.5}}, pelt);
    // Slightly more than the figure's girth of 1.5, because this belt goes around the pelt and not
    // directly around the body.
    belt(figure.hips, 1.55, palette::DARK_WOOD);
    figure.hips.at(0, -8, 10).dome(4.4, 3.4, IRON);
    figure.weaponHand.rod({0, 0, -2}, {0, 0, 13}, {1.2, 3.4}, palette::WOOD);
    // The club is about 3.3 thick at this height and the studs start 3 from its axis, so their
    // bases are buried in the wood. The pitch of 90 degrees lays each cone on its side to point
    // outwards.
    for (const Pen& stud : figure.weaponHand.up(12.5).around(5, 3)) {
        stud.pitched(90).cone(1.1, 2.6, STEEL);
    }
}

/// A mole in goggles under a lit powder keg.
void wallsvandal(const Pen& pen, Pose pose) {
    const Color fur = rgb(0x8A6350);
    const Color pink = rgb(0xFF9FA8);
    const Figure figure = Figure::draw(pen.scaled(0.85), pose,
                                       {.skin = fur,
                                        .shirt = palette::ORANGE,
                                        .sleeves = fur,
                                        .boots = pink,
                                        .girth = 1.15,
                                        .fighting = Fighting::Carry});
    for (const Pen& side : figure.head.bothSides()) {
        roundel(onHead(side, 26, 6).at(-0.8, 0, 0), 2.5, palette::SKY, GOLD);
        drawEye(onHead(side, 26, 6).at(1, 0, 0), 1.4);
    }
    const Pen snout = onHead(figure.head, 0, -18);
    snout.rod({-1, 0, 0}, {2.5, 0, 0.5}, {3, 1.5}, palette::SAND);
    snout.at(4, 0, 0.8).ball(1.8, glossy(pink));
    snout.at(1.6, 0, -4).box({1, 2.4, 2.4}, palette::WHITE, 0.2);

    // Scale of the keg through the attack. It swells and shrinks by turns but rises overall,
    // ending at 1.3 times its size. The hoops and the fuse hang from the scaled pen and grow with
    // it.
    const double swell = 1 + pose.attacking({0, 0.05, 0, 0.1, 0.05, 0.18, 0.12, 0.3});
    const Pen keg = figure.head.at(-3, 0, 12).scaled(swell);
    // The keg's profile runs from 0 to 16 along its axis, so stepping back by 8 centres it on the
    // keg's pen. Without that step the swelling would push the keg to one side. The hoops at 3 and
    // 13 lie evenly about the middle.
    const Pen lying = keg.rolled(90).up(-8);
    lying.lathe({{0, 0}, {5, 0}, {6.4, 5}, {6.4, 11}, {5, 16}, {0, 16}},
                {palette::RED, Pattern::Planks});
    lying.up(3).ring(5.7, 0.8, IRON);
    lying.up(13).ring(5.7, 0.8, IRON);
    keg.rod({0, 0, 6}, {-1.5, 0, 10}, 0.7, palette::CREAM);
    // The flame changes in eight steps over the loop, as the whole number passed to rock goes up
    // with each eighth. A phase of 0.3 gives 2, for example.
    keg.at(-2, 0, 11.5)
        .rock(2.5 + 0.7 * wave(2 * pose.phase), floorToInt(pose.phase * 8), LAMPLIGHT);
}

/// A stubby airship that drops its bombs through the keel.
void airship(const Pen& ground, Pose pose) {
    const Pen ship = aloft(ground, pose).pitched(3 * wave(pose.phase + 0.25));
    // Pitching by 90 degrees lays the pen's z axis along the ship, so up() moves forward here: the
    // copper nose is at 20 and the fins are at -17.
    const Pen envelope = ship.up(31).pitched(90);
    envelope.scaled(1, 1, 1.45).ball(15, {palette::ORANGE, Pattern::Stripes});
    envelope.up(20).dome(5, 3.5, COPPER);
    for (const Pen& fin : envelope.up(-17).around(4, 6)) {
        fin.slab({{0, 5}, {0, -4}, {8, -9}, {9, -2}}, 1.4, palette::RED);
    }
    ship.scaled(1.6, 1, 1).lathe({{0, -3}, {4.5, -2}, {6.5, 2}, {7, 6}, {5.5, 6}, {0, 4}}, PLANKS);
    ship.up(6).scaled(1.6, 1, 1).ring(6.6, 0.8, COPPER);
    for (const Pen& side : ship.bothSides()) {
        for (const double x : {-7, 7}) {
            side.rod({x, 5, 6}, {x * 1.3, 8, 22}, 0.4, palette::SAND);
        }
    }
    // The face and the hair are made to fit a ball of radius HEAD, so the whole pen is scaled down
    // and the ball keeps that radius.
    const Pen pilot = ship.at(5, 0, 9.5).scaled(0.52);
    pilot.ball(HEAD, palette::SKIN);
    drawFace(pilot, RUDDY);
    hair(pilot, palette::DARK_WOOD);
    // Three blades stand 120 degrees apart, so a turn of 240 degrees per loop brings them back
    // onto one another. The last frame then runs into the first without a jump, which an angle
    // that is no multiple of 120 would not do.
    for (const Pen& blade : ship.at(-13, 0, 3).pitched(90).around(3, 3, pose.phase * 240)) {
        blade.scaled(2, 1, 0.4).ball(1.7, palette::CREAM);
    }
    // At rest the bomb's top is tucked into the keel. The last step puts its centre at -6 - 25 =
    // -31, which from a height of 34 leaves it about 3 above the ground, where a ball of radius 4
    // has just reached it.
    const double fall = pose.attacking({0, 0, 0, 0, 1, 5, 13, 25});
    ship.up(-6 - fall).ball(4, glossy(palette::IRON));
}

// A bearded mage whose robe and hat share one colour. The lathe around the hips widens downwards
// into a skirt that hides the tops of the legs.
void archmage(const Pen& pen, Pose pose) {
    const Color robe = rgb(0x6A4FD6);
    const Figure figure = Figure::draw(pen, pose, {.shirt = robe, .fighting = Fighting::Cast});
    figure.hips.lathe({{7.2, -5.5}, {5.6, 2}}, robe);
    figure.hips.up(-5.3).ring(7, 0.8, GOLD);
    drawFace(figure.head, RUDDY);
    hair(figure.head, palette::WHITE);
    figure.head.rod({4, 0, -6}, {5.6, 0, -13}, {3.9, 1}, palette::WHITE);

    const Pen hat = figure.head.at(-1, 0, 4.2).pitched(-16);
    hat.lathe({{0, 0}, {10.5, -0.4}, {6.2, 1.4}, {3.4, 8}}, robe);
    hat.up(1.8).ring(5.9, 1, GOLD);
    // The tip bends in two pieces. They meet at {-2, 0, 12.5} with the same thickness of 1.8, so
    // both calls must change together to avoid a step in the hat.
    hat.rod({0, 0, 7}, {-2, 0, 12.5}, {3.6, 1.8}, robe);
    hat.rod({-2, 0, 12.5}, {-6.5, 0, 13.5}, {1.8, 0.6}, robe);

    figure.weaponHand.rod({0, 0, -9}, {0, 0, 15}, 0.9, palette::DARK_WOOD);
    figure.weaponHand.up(15).ring(1.8, 0.9, GOLD);
    figure.weaponHand.up(18.5).ball(pose.attacking({3, 2.4, 2.6, 3, 3.6, 4.2, 4.8, 5}, 2.8), SPARK);
}

// The figure is lowered after scaling, so the 6 units count as 6.6 and its pen hangs near 27 above
// the ground, not at the full flying height.
void angel(const Pen& ground, Pose pose) {
    const Color gown = rgb(0xFFF8F0);
    const Color locks = rgb(0xE89A3A);
    const Figure figure = Figure::draw(aloft(ground, pose).scaled(1.1).up(-6), pose,
                                       {.shirt = gown,
                                        .trousers = palette::SKIN,
                                        .boots = GOLD,
                                        .girth = 0.85,
                                        .fighting = Fighting::Cast,
                                        .flying = true});
    figure.hips.pitched(12).lathe({{7.4, -6}, {4.8, 2.5}}, rgb(0x8FE3D0));
    belt(figure.hips, 0.85, GOLD);
    drawFace(figure.head, palette::SKIN);
    smile(figure.head);
    hair(figure.head, locks);
    figure.head.at(-1.5, 0, 12).ring(5.2, 0.9, LAMPLIGHT);
    figure.head.rod({-4, 0, -1}, {-5.5, 0, -6}, {6.4, 4.6}, locks);
    for (const Pen& side : figure.hips.bothSides()) {
        // The beat turns the pen of the whole wing, and the feathers are fanned from that pen, so
        // they keep their spread while the wing moves.
        const Pen wing = side.at(-4.5, 2, 8).turned(24).rolled(-26 * wave(pose.phase));
        for (int feather = 0; feather < 5; ++feather) {
            // Feathers fan out in steps of 17 degrees, from -38 to 30, while their length falls
            // from 20 to 10.8.
            wing.rolled(feather * 17 - 38)
                .scaled(0.45, 1, 1)
                .rod({}, {0, 20.0 - feather * 2.3, 0}, {1.6, 2.8}, palette::WHITE);
        }
    }
    figure.weaponHand.rod({0, 0, -2}, {0, 0, 8}, 0.7, GOLD);
    figure.weaponHand.up(10).ball(pose.attacking({3, 2, 2, 2.6, 3.2, 3.8, 4.2, 4.4}, 2.4),
                                  glowing(palette::GEM));
}

// Draws the head about its centre, with gape running from 0 for a closed mouth to 1 for a wide
// one. The dragon passes the same value it uses to lower its neck.
void dragonHead(const Pen& head, const Material& scales, double gape) {
    head.ball(HEAD, scales);
    head.at(7, 0, -1.5).scaled(1.25, 1, 0.68).ball(5.4, scales);
    // The pen goes to the hinge, turns, and only then moves forward to the middle of the jaw. In
    // this order the jaw swings around the hinge; turning last would spin it in place.
    head.at(2, 0, -4)
        .pitched(8 + 30 * gape)
        .at(5, 0, 0)
        .scaled(1.3, 1, 0.45)
        .ball(4.6, palette::SAND);
    for (const Pen& side : head.bothSides()) {
        drawEye(onHead(side, 38, 24), 2.3);
        side.at(11.5, 2, 1).ball(0.9, palette::INK);
        side.rod({-2, 3.5, 6}, {-7, 5.5, 12.5}, {1.9, 0.5}, palette::CREAM);
    }
    // Fire appears once the mouth is more than half open. Later puffs are larger, lower and
    // further out: at a gape of 1 the fourth is 25.5 ahead with a size of 6.1.
    for (int puff = 0; gape > 0.5 && puff < 4; ++puff) {
        head.at(12 + puff * 4.5 * gape, 0, -4 - puff * 1.5)
            .rock(2.5 + puff * 1.2 * gape, puff, puff < 2 ? LAMPLIGHT : FIRE);
    }
}

// A winged dragon put together without a Figure, so its limbs don't follow a walk. The gape
// computed below lunges the head forward by up to 2 and swings it from 8 degrees up to 30 degrees
// down as it breathes fire.
void dragon(const Pen& ground, Pose pose) {
    const Material scales(rgb(0x1FA9A0), Pattern::Mottled, Finish::Glossy);
    const Pen body = aloft(ground, pose).up(6).scaled(1.3);
    body.rod({-4, 0, 0}, {2, 0, 4}, {8, 8.4}, scales);
    body.rod({-1.5, 0, -1.5}, {4.4, 0, 3}, 6.6, palette::SAND);
    body.rod({3, 0, 7}, {7, 0, 15}, {5.4, 4}, scales);
    const double gape = pose.attacking({1, 0.3, 0, 0, 0.1, 0.4, 0.75, 1});
    dragonHead(body.at(8 + 2 * gape, 0, 18).pitched(38 * gape - 8), scales, gape);

    Pen tail = body.at(-8, 0, -1).turned(180);
    for (int joint = 0; joint < 4; ++joint) {
        // Each joint turns relative to the one before, and its wave lags by 0.12 of a loop, so the
        // swing travels down the tail towards the tip.
        tail = tail.turned(11 * wave(pose.phase - joint * 0.12)).pitched(12 - joint * 13);
        // A joint ends as thick as the next begins: 5 to 4, 4 to 3, 3 to 2, 2 to 1. A fifth joint
        // would taper to nothing. Vec2 takes parentheses because braces reject the narrowing from
        // a variable int.
        tail.rod({}, {5, 0, 0}, Vec2(5 - joint, 4 - joint), scales);
        tail.up(4.2 - joint).cone(1.9, 4.4, palette::ORANGE);
        tail = tail.at(5, 0, 0);
    }
    tail.pitched(90).cone(3, 6, palette::ORANGE);

    for (const Pen& side : body.bothSides()) {
        side.rod({-3, 6, -3}, {-3, 7, -10}, {3.8, 2.4}, scales);
        side.rod({6, 6, 4}, {10, 6, 0}, {2.2, 1.8}, scales);
        const Pen wing =
            side.at(-1, 5, 9).rolled(-24 - 30 * wave(pose.phase)).pitched(-62).scaled(1.3, 1.05, 1);
        wing.rolled(90).slab(
            {{3, 0}, {7, 13}, {0, 27}, {-3.5, 21}, {-10, 19}, {-9.5, 12}, {-13, 7}, {-6, 0}}, 0.8,
            palette::ORANGE);
        // The bones run between points that are also corners of the membrane's outline above, such
        // as {7, 13} and {0, 27}. Move them in both places, or the bones leave the wing.
        wing.rod({3, 0, 0}, {7, 13, 0}, {2, 1.5}, scales);
        for (const Vec3 tip : {Vec3(0, 27, 0), Vec3(-10, 19, 0), Vec3(-13, 7, 0)}) {
            wing.rod({7, 13, 0}, tip, {0.9, 0.5}, scales);
        }
    }
}

/// An empty suit of armour with a ghostly flame for a plume.
void soulknight(const Pen& pen, Pose pose) {
    const Material plate = metal(rgb(0x9AA6C4));
    const Material ghost = glowing(rgb(0x37EFC0));
    const Figure figure = Figure::draw(pen.scaled(1.55), pose,
                                       {.skin = plate,
                                        .shirt = plate,
                                        .sleeves = IRON,
                                        .trousers = IRON,
                                        .boots = plate,
                                        .girth = 1.25,
                                        .headSize = 0.78});
    figure.head.at(2.4, 0, -0.3).scaled(1, 1.12, 0.62).ball(5.9, palette::INK);
    onHead(figure.head, 0, 0).at(0.6, 0, -4).box({1.4, 1.5, 9}, GOLD);
    for (const Pen& side : figure.head.bothSides()) {
        onHead(side, 24, 0).at(0.2, 0, 0).ball(1.4, ghost);
    }
    // The four flames follow the curve of the helmet backwards, each lower and leaning further
    // than the last, from 14 to 56 degrees. The shift of 0.3 in phase keeps them from flickering
    // as one.
    for (int lick = 0; lick < 4; ++lick) {
        figure.head.at(1 - lick * 3, 0, 7.5 - lick * lick * 0.3)
            .pitched(-14 - lick * 14 + 9 * wave(pose.phase + lick * 0.3))
            .rod({}, {0, 0, 8}, {2.8, 0.5}, ghost);
    }
    for (const Pen& side : figure.hips.bothSides()) {
        const Pen pauldron = side.at(0, 7, 8.6).rolled(24);
        pauldron.dome(4.6, 4, plate);
        pauldron.ring(4.4, 0.7, GOLD);
    }
    belt(figure.hips, 1.25, GOLD);
    figure.hips.at(6.2, 0, 6.5).ball(1.7, ghost);
    figure.hips.at(-5.4, 0, 10.5)
        .pitched(pose.action == Action::Move ? 24 + 6 * wave(2 * pose.phase) : 14)
        .turned(90)
        .slab({{-5, 0}, {-8.5, -16}, {0, -17.5}, {8.5, -16}, {5, 0}}, 1, rgb(0x9C2748));

    const Pen axe = figure.weaponHand;
    axe.rod({0, 0, -4}, {0, 0, 18}, 0.9, palette::DARK_WOOD);
    for (const Pen& blade : axe.up(14).around(2, 0)) {
        blade.slab({{0, -1.5}, {5, -4.6}, {6.8, -2}, {6.8, 2}, {5, 4.6}, {0, 1.5}}, 1.2, STEEL);
    }
    // The smaller red plate is thicker than the gold one, so it stands out in front and leaves the
    // gold showing as a rim.
    const Pen shield = figure.shieldHand.turned(30).at(3, 0, 0).turned(90);
    shield.slab(heater(6), 1.2, GOLD);
    shield.slab(heater(4.7), 1.8, rgb(0x9C2748));
}

// Keys are compared exactly, including case, so "balloon" and "Archmage" must be spelt as they are
// here. A new character needs an entry in this table to be found.
constexpr std::pair<std::string_view, Character> CHARACTERS[] = {
    {"Worker", builder},       {"Workman", workman},       {"Marksman", marksman},
    {"Greedykid", greedykid},  {"Cyclops", cyclops},       {"Wallsvandals", wallsvandal},
    {"balloon", airship},      {"Archmage", archmage},     {"BrightAngel", angel},
    {"Ancientdragon", dragon}, {"Soulknight", soulknight},
};

} // namespace

// Takes the first entry whose name equals the key. The key is copied into a std::string for the
// message, because a string_view can't be appended to a literal with +.
Character characterOf(std::string_view key) {
    for (const auto& [name, character] : CHARACTERS) {
        if (name == key) {
            return character;
        }
    }
    throw std::runtime_error("No character is designed for the art key " + std::string(key));
}

} // namespace tavrenn::content
