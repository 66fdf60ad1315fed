/*
 * Maps each building's art key to the functions that draw it and can put those parts together into
 * one picture. A table entry names a body and, where there is one, its moving part, weapon,
 * contents, crew or wall span. Design::of looks an entry up, and drawComplete calls the body first
 * and then the parts the entry has. Small adapters give the scenery and the crews the signatures
 * the table expects.
 */
#include "world/models/Designs.h"

#include "world/models/Characters.h"

#include <stdexcept>
#include <string>

namespace tavrenn::content {
namespace {

using namespace buildings;

// Scenery has one look at any level, so this adapter and the four after it ignore the style and
// fix the size, colour or seed themselves.
void greenOak(const Pen& pen, const Style&) {
    oak(pen.scaled(1.15), palette::LEAF, 1);
}

void autumnOak(const Pen& pen, const Style&) {
    oak(pen.scaled(0.8), rgb(0xEE8434), 2);
}

void lonePine(const Pen& pen, const Style&) {
    pine(pen, rgb(0x25905C));
}

void crag(const Pen& pen, const Style&) {
    boulders(pen.scaled(1.1), 21);
}

void stones(const Pen& pen, const Style&) {
    boulders(pen.turned(25).scaled(0.66), 40);
}

void recruits(const Pen& pen) {
    characterOf("Workman")(pen.at(8, 50, 0).turned(60).scaled(1.25), {});
    characterOf("Marksman")(pen.at(52, 10, 0).turned(70).scaled(1.25), {});
}

// Stands on ARCHER_DECK, the height at which the tower builds its planks. The attack pose turns
// the bow into line with the shot and shows it in use.
void archer(const Pen& pen) {
    characterOf("Marksman")(pen.at(4, 0, ARCHER_DECK).turned(90), {Action::Attack, 0.7});
}

// Initialisers must keep the order in which Design declares its members, as C++ requires. Parts
// left out stay empty, and drawComplete skips them. Two entries may share a body, as the gun
// platform does under two weapons.
constexpr Design DESIGNS[] = {
    {.key = "Senate", .body = senate, .motion = {.draw = senateFlag, .frames = 8, .hold = 6}},
    {.key = "WorkerHut", .body = workerHut, .firstGrade = 1},
    {.key = "Barrack", .body = barrack, .motion = {.draw = barrackFlag, .frames = 8, .hold = 6}},
    {.key = "StagingArea",
     .body = camp,
     .motion = {.draw = campFlag, .frames = 8},
     .crew = recruits},
    {.key = "GoldMine", .body = goldMine, .motion = {.draw = mineCart, .frames = 30}},
    {.key = "MagicMine",
     .body = oilWell,
     .motion = {.draw = oilPump, .frames = 14, .perLevel = true}},
    {.key = "GoldStorage", .body = goldStorage, .contents = storedGold},
    {.key = "MagicStorage", .body = oilStorage, .contents = storedOil},
    {.key = "Mortar", .body = gunPlatform, .weapon = cannon},
    {.key = "ArrowTower", .body = arrowTower, .crew = archer},
    {.key = "MasterWatchtower", .body = watchtower, .firstGrade = 4, .weapon = watchingEye},
    {.key = "GodGun", .body = rocketPad, .firstGrade = 3, .weapon = rockets},
    {.key = "LavaMortar", .body = furnace, .firstGrade = 2, .weapon = crucible},
    {.key = "LightningCoil", .body = coil, .firstGrade = 5, .weapon = coilCrown},
    {.key = "Defence6", .body = gunPlatform, .firstGrade = 5, .weapon = repeater},
    {.key = "Wall", .body = wallPost, .span = wallSpan},
    {.key = "Bomb", .body = trap, .motion = {.draw = trapFuse, .frames = 4, .wholePicture = true}},
    {.key = "TreeGarbage1", .body = greenOak},
    {.key = "TreeGarbage2", .body = lonePine},
    {.key = "TreeGarbage3", .body = autumnOak},
    {.key = "stone", .body = crag},
    {.key = "stone_small", .body = stones},
};

} // namespace

// The reference points into the constant table and stays valid for the whole run. Keys must match
// exactly; an unknown one ends in an exception and not in a default design.
const Design& Design::of(std::string_view key) {
    const Design* design = std::ranges::find(DESIGNS, key, &Design::key);
    if (design == std::end(DESIGNS)) {
        throw std::runtime_error("No building is designed for the art key " + std::string(key));
    }
    return *design;
}

// Shows a building at one fixed moment: the moving part at 0.35 of its loop, the weapon without
// recoil and the storage full.
void Design::drawComplete(const Pen& pen, const Style& style) const {
    body(pen, style);
    if (motion.draw) {
        motion.draw(pen, style, 0.35);
    }
    if (weapon) {
        weapon(pen, style, {.heading = 95});
    }
    if (contents) {
        contents(pen, 1);
    }
    if (crew) {
        crew(pen);
    }
    if (span) {
        // A wall is shown as a corner. Each of the two arms adds a span and, one cell of 32
        // further on, the post it leads to.
        for (const Pen& arm : {pen, pen.turned(90)}) {
            span(arm, style);
            body(arm.at(-32, 0, 0), style);
        }
    }
}

} // namespace tavrenn::content
