/*
 * Checks that the built-in pictures cover what the database and the game ask for. Names are put
 * together from the attributes of database rows and looked up in the atlases, where expectFrames()
 * judges the frame lists, or opened as single pictures, which expectPicture() judges. Names that
 * are not derived from a row are listed in the tests themselves. The last test compares the edges
 * of the ground picture, which is laid side by side with itself.
 */
#include "engine/iso/map/GameWorldBackGround.h"
#include "platform/core/Files.h"
#include "platform/display/BitmapData.h"
#include "services/config/ContentFile.h"
#include "services/texture/TextureAtlas.h"
#include "support/ScopeTest.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

using Rule = TextureAtlas::NameRule;
using FrameLists = TextureAtlas::ByName<std::vector<FreameRect>>;

Xml readXml(const std::string& path) {
    return Xml::parse(readFile(builtInFile(path)).value()).value();
}

/// An atlas as the game reads it.
FrameLists readAtlas(const std::string& path, Rule rule = Rule::DropSuffix) {
    // The description and the picture of an atlas share one path and differ in their ending.
    return TextureAtlas(readXml(path + ".xml"), builtInPicture(path + ".png")).rects(rule);
}

/// Checks that there are enough frames, that they show something and that none is cut off.
void expectFrames(const FrameLists& atlas, const std::string& name, std::size_t atLeast = 1) {
    SCOPED_TRACE(name);
    // A failed ASSERT leaves this function but not the test that called it, so the remaining names
    // are still checked.
    ASSERT_TRUE(atlas.contains(name));
    const std::vector<FreameRect>& frames = atlas.at(name);
    ASSERT_GE(frames.size(), atLeast);
    // The middle frame stands for the list, for example number 13 of 26, so that an animation may
    // begin or end with a blank frame.
    EXPECT_GT(frames[frames.size() / 2].width, 4);
    for (const FreameRect& frame : frames) {
        // A frame one pixel wide counts as blank and needs no margin.
        const bool blank = frame.width == 1;
        // The offsets are negative by the size of the margin. With frameX -3, width 20 and
        // frameWidth 30 the picture ends at 23, which leaves room on both sides. A picture that
        // touches its border may have been cut off.
        const bool hasMargin = frame.frameX < 0 && frame.width - frame.frameX < frame.frameWidth &&
                               frame.frameY < 0 && frame.height - frame.frameY < frame.frameHeight;
        ASSERT_TRUE(blank || hasMargin);
    }
}

void expectPicture(const std::string& path) {
    const Ref<BitmapData> picture = builtInPicture(path + ".png");
    ASSERT_TRUE(picture) << path;
    // Measures the columns that hold pixels with some alpha. A picture 100 wide needs more than 25
    // of them, so an empty one fails.
    EXPECT_GT(picture->colorBounds(0xFF000000, 0, false).width, picture->width() / 4) << path;
}

// Gives the tests the rows of the database and the frame names of their levels.
class WorldArt : public ScopeTest {
protected:
    // The pointers lead into _database and stay valid as long as the fixture lives.
    std::vector<const Xml*> rows(std::initializer_list<const char*> kinds) const {
        std::vector<const Xml*> all;
        for (const char* kind : kinds) {
            const std::vector<const Xml*> found = _database.descendants(kind);
            // A kind without rows fails here; otherwise a loop over nothing would pass.
            EXPECT_FALSE(found.empty()) << kind;
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    /// "KEY_1_", "KEY_2_" and so on, to which a direction is added.
    static std::vector<std::string> levelsOf(const Xml& row) {
        std::vector<std::string> keys;
        // A row with the key "Wall" and maxLevel 2 gives "Wall_1_" and "Wall_2_".
        for (int level = 1; level <= row.number("maxLevel", 1); ++level) {
            keys.push_back(fmt::format("{}_{}_", row.attribute("base_cache_key"), level));
        }
        return keys;
    }

private:
    Xml _database = readXml("database.local.xml");
};

TEST_F(WorldArt, EveryBuildingHasEveryLevelAndItsShadowAndShopPicture) {
    const FrameLists buildings = readAtlas("atlas/buildings", Rule::Building);
    // Shadows are asked for by their whole names, such as "shadow_00000", digits included.
    const FrameLists shadows = readAtlas("atlas/building_shadows", Rule::Whole);
    for (const Xml* row :
         rows({"TownBuilding", "WorkerBuilding", "BarrackBuilding", "OutputBuilding",
               "DefenceEntity", "ContainerEntity", "Wall", "Bomb", "Garbage"})) {
        for (const std::string& level : levelsOf(*row)) {
            expectFrames(buildings, level + "SE");
        }
        // A row may do without a shadow, but a key that it does name has to exist.
        if (const std::string& shadow = row->attribute("shadow_key"); !shadow.empty()) {
            expectFrames(shadows, shadow);
        }
        expectPicture("shop/images/" + row->attribute("name"));
    }

    // Walls need further pictures beside "SE" for the ways in which they join. The row outlives
    // the temporary list, as it belongs to the fixture.
    for (const std::string& level : levelsOf(*rows({"Wall"}).at(0))) {
        for (const char* join : {"NN", "NW", "NE", "UR"}) {
            expectFrames(buildings, level + join);
        }
    }
    // The number stands in the middle of the name, as in "GoldStorage25_1_SE". MagicStorage has
    // these pictures for two levels, GoldStorage for one.
    for (const int fill : {25, 50, 75, 100}) {
        expectFrames(buildings, fmt::format("GoldStorage{}_1_SE", fill));
        expectFrames(buildings, fmt::format("MagicStorage{}_1_SE", fill));
        expectFrames(buildings, fmt::format("MagicStorage{}_2_SE", fill));
    }
    for (const char* name : {"gravestone_1_SE", "Destroyed_3_SE", "Destroyed1_3_SE"}) {
        expectFrames(buildings, name);
    }
    expectFrames(shadows, "shadow_00000");
}

TEST_F(WorldArt, TowersAimAndShootAndProducersWork) {
    const FrameLists animations = readAtlas("atlas/building_animations");
    for (const Xml* tower : rows({"DefenceEntity"})) {
        for (const std::string& level : levelsOf(*tower)) {
            // The arrow tower's weapon is its archers.
            if (tower->attribute("firetype") != "arrow") {
                expectFrames(animations, level + "SE", 26);
            }
        }
    }
    // Two frames are the least that can show movement.
    for (const char* name : {"GoldMine_1_SE", "MagicMine_1_SE", "MagicMine_2_SE", "z"}) {
        expectFrames(animations, name, 2);
    }
}

TEST_F(WorldArt, EveryCharacterHasItsSheetAndEveryTroopItsPortraits) {
    // The worker is not a "Pet" row, so its key is added by hand. It gets a sheet check but no
    // portrait check.
    std::vector<std::string> keys{"Worker"};
    for (const Xml* troop : rows({"Pet"})) {
        keys.push_back(troop->attribute("base_cache_key"));
        // The empty variant is the plain portrait under the key alone.
        for (const char* variant : {"", "_dark", "_info", "_small", "_small_dark"}) {
            expectPicture("pets/" + keys.back() + variant);
        }
    }
    for (const std::string& key : keys) {
        const FrameLists sheet = readAtlas("avatar/" + key);
        // Five directions are enough, because characters that face east show the western frames
        // mirrored.
        for (const char* direction : {"N", "NW", "W", "SW", "S"}) {
            expectFrames(sheet, key + "_Move_" + direction, 4);
            expectFrames(sheet, key + "_Attack_" + direction, 4);
        }
        // Idle characters are turned to the south-west, so no other direction is needed for them.
        expectFrames(sheet, key + "_Idle_SW", 4);
        expectFrames(sheet, key + "_Hello_SW", 4);
    }
}

TEST_F(WorldArt, EveryShopRowAndTabHasItsPictures) {
    for (const Xml* row : rows({"ShopItem"})) {
        expectPicture("shop/images/" + row->attribute("name"));
        expectPicture("shop/images/" + row->attribute("name") + "_dark");
        // The type names the picture of the tab, which many rows may share.
        expectPicture("shop/images/" + row->attribute("type"));
    }
}

TEST_F(WorldArt, HasTheEffectsAndProjectilesThatTheGameAsksFor) {
    const FrameLists effects = readAtlas("atlas/effects");
    for (const char* name :
         {"building_crash", "treeClickEffect", "stoneClickEffect", "buildingClickEffect", "smoke",
          "bom", "dropdown", "die", "blowup", "curewavebomb", "selfExplosion", "attacked", "paokou",
          "MotarShoot", "MotarBomb", "airbomb", "coin", "oil"}) {
        expectFrames(effects, name, 4);
    }
    const FrameLists arms = readAtlas("atlas/arms");
    for (const char* name : {"arrow_left", "Bullet", "AirBullet", "MortarBomb", "Thunder"}) {
        // Here the name is enough; size and margin are not looked at.
        EXPECT_TRUE(arms.contains(name)) << name;
    }
}

TEST_F(WorldArt, EveryFootprintHasItsPlateAndArrows) {
    for (const char* plate :
         {"Ground_2_2", "Ground_3_3", "Ground_4_4", "Ground_5_5", "Grass_2_2", "Grass_3_3"}) {
        expectPicture(std::string("ground/") + plate);
    }
    for (int cells = 1; cells <= 5; ++cells) {
        // The one argument is used twice: 3 cells give "arrow_3_3".
        expectPicture(fmt::format("arrow_{0}_{0}", cells));
    }
}

TEST_F(WorldArt, TheGroundTilesWithoutSeams) {
    const Ref<BitmapData> ground = builtInPicture("ground/ground.png");
    ASSERT_TRUE(ground);
    // The camera keeps the next copy off the screen by this size.
    EXPECT_EQ(ground->width(), GameWorldBackGround::PICTURE_AREA.width);
    EXPECT_EQ(ground->height(), GameWorldBackGround::PICTURE_AREA.height);
    const auto green = [&](int x, int y) {
        // Shifting binds tighter than "&", so this takes bits 8 to 15: 0xFF3A7B20 gives 0x7B,
        // which is 123.
        return static_cast<int>(ground->pixel(x, y) >> 8 & 255);
    };
    // Adds up how much the green of two rows differs, column by column. The sum grows with the
    // width, so it only means something beside another sum of the same picture.
    const auto betweenRows = [&](int a, int b) {
        int sum = 0;
        for (int x = 0; x < ground->width(); ++x) {
            sum += std::abs(green(x, a) - green(x, b));
        }
        return sum;
    };
    const auto betweenColumns = [&](int a, int b) {
        int sum = 0;
        for (int y = 0; y < ground->height(); ++y) {
            sum += std::abs(green(a, y) - green(b, y));
        }
        return sum;
    };
    // When tiled, the last row meets the first. If rows 0 and 1 differ by 1000, this join must
    // stay below 1300 to pass for an ordinary neighbour.
    EXPECT_LT(betweenRows(0, ground->height() - 1), 1.3 * betweenRows(0, 1));
    EXPECT_LT(betweenColumns(0, ground->width() - 1), 1.3 * betweenColumns(0, 1));
}

} // namespace
} // namespace tavrenn::test
