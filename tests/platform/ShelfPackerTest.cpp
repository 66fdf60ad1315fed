/*
 * Offers a thousand rectangles of random size to a packer for a 1024 by 1024 page, and checks that
 * those it places stay on the page and clear of one another.
 */
#include "platform/render/ShelfPacker.h"

#include "platform/time/Random.h"

#include <gtest/gtest.h>

namespace tavrenn {
namespace {

TEST(ShelfPacker, FillsMostOfThePageWithoutOverlapAndCanStartAgain) {
    constexpr Rect PAGE{0, 0, 1024, 1024};
    ShelfPacker packer(1024, 1024);
    EXPECT_FALSE(packer.place(1025, 10));

    Random random(1);
    std::vector<Rect> placed;
    double used = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int width = random.between(1, 120);
        const int height = random.between(1, 120);
        if (const auto corner = packer.place(width, height)) {
            const Rect area{corner->x, corner->y, 1.0 * width, 1.0 * height};
            ASSERT_EQ(area.intersection(PAGE), area);
            for (const Rect& other : placed) {
                ASSERT_FALSE(area.intersects(other));
            }
            placed.push_back(area);
            used += area.width * area.height;
        }
    }
    // Sides average about 60, so roughly 3.6 million units of area are offered to a page of about
    // one million, and the packer has to turn many away.
    EXPECT_GT(used, 0.7 * PAGE.width * PAGE.height);

    EXPECT_FALSE(packer.place(1024, 1024));
    packer.clear();
    EXPECT_TRUE(packer.place(1024, 1024));
}

} // namespace
} // namespace tavrenn
