/*
 * Plays pointer input against the two list components and checks which cells report a tap, where
 * the list comes to rest and how data is spread over cells. In the touch list tests the cells
 * write to a vector owned by the fixture, so one assertion covers both what was tapped and in what
 * order. That vector is not cleared when a list is shown again, and later expectations include
 * earlier taps.
 */
#include "UiTest.h"
#include "game/view/components/Layout.h"
#include "game/view/components/buttons/GameSkinButton.h"
#include "game/view/components/list/ScrollList.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "platform/input/Input.h"

#include <gmock/gmock.h>
#include <numeric>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 95 square, and so 100 apart. Its corner reports the datum negated.
class Cell : public TouchListCell<int> {
public:
    Cell(ScrollTouchList& list, std::vector<int>* taps) : TouchListCell(list), _taps(taps) {}

private:
    void init() override {
        TouchListCell::init();
        addChild(filledBox({0, 0, 95, 95}, 0xFFFFFF));
        setSelectCallBack([this] { _taps->push_back(data()); });
        registerClickObject(add(filledBox({0, 0, 20, 20}, 0)),
                            [this] { _taps->push_back(-data()); });
    }
    void layOut() override {}

    // Borrowed from the test, so the vector has to outlive the cells.
    std::vector<int>* _taps;
};

class TouchList : public UiTest {
protected:
    /// At the stage's origin, with the data 1 to `count`.
    void show(int count, const ScrollTouchList::Options& options = {.width = 400, .height = 95}) {
        // Lists are shown at the same place, so the former one has to go first. On the first call
        // the pointer is still null.
        stage().removeChild(list);
        list = stage().addNew<ScrollTouchList>(options);
        std::vector<int> data(count);
        // Counting from 1 keeps a tap on a cell apart from one on its corner, since 0 has no
        // distinct negative.
        std::iota(data.begin(), data.end(), 1);
        list->setData<Cell>(data, &taps);
        // Cells are laid out with the next frame, not within setData.
        step();
    }

    Ref<ScrollTouchList> list;
    std::vector<int> taps;
};

TEST_F(TouchList, TellsATapFromADrag) {
    show(10);
    // 14 pixels along the list still count as a tap, 15 below are a drag and add nothing.
    drag({150, 50}, {136, 50});
    EXPECT_THAT(taps, ElementsAre(2));
    drag({150, 50}, {135, 50});
    EXPECT_THAT(taps, ElementsAre(2));

    show(10);
    // The corner lies within the cell, yet the tap yields only -3 and not 3 as well.
    tap({210, 10});
    // Movement across the scrolling direction does not turn a tap into a drag, even over 150
    // pixels.
    drag({50, 50}, {50, 200});
    EXPECT_THAT(taps, ElementsAre(2, -3, 1));
}

TEST_F(TouchList, ADragThatBeginsAtACellsEdgeIsNoTap) {
    show(10);
    // The cell travels with the pointer, so the release falls on the same spot of the same cell,
    // and only the distance rules out a tap. The list follows by the full 107 - 11 = 96 pixels.
    drag({107, 50}, {11, 50});
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_EQ(list->scrollPosition(), -96);
}

TEST_F(TouchList, GlidesAfterAFlickUntilItIsPressed) {
    show(50);
    flick({350, 50}, {250, 50});
    run(200);
    // The pointer covered only 100 pixels, so the rest is glide.
    EXPECT_LT(list->scrollPosition(), -150);

    press({200, 50});
    const double held = list->scrollPosition();
    run(SECOND);
    EXPECT_EQ(list->scrollPosition(), held);
}

TEST_F(TouchList, SettlesAtItsBounds) {
    show(10, {.width = 95, .height = 400, .horizontal = false});
    flick({50, 390}, {50, 10}, 3);
    run(3 * SECOND);
    // Ten cells 100 apart take 1000, and 400 of that is visible, which leaves 600 to scroll.
    EXPECT_EQ(list->scrollPosition(), -600);
    EXPECT_EQ(list->panelItems().back()->getBounds(nullptr).bottom(), 400);

    // Let go far outside the list, over nothing at all.
    drag({50, 10}, {600, 700});
    // The pointer moved down by 690, more than the 600 scrolled, so the list is pulled past its
    // start before it returns.
    EXPECT_GT(list->scrollPosition(), 0);
    run(3 * SECOND);
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(TouchList, AReleaseInNoTimeThrowsNothing) {
    show(10);
    // Sent directly to Input with no frame between, so no time passes and distance divided by time
    // gives no usable speed. Only the dragged 100 pixels may remain.
    Input::instance().mouseDown({350, 50});
    Input::instance().mouseMove({250, 50});
    Input::instance().mouseUp({250, 50});
    run(3 * SECOND);
    EXPECT_EQ(list->scrollPosition(), -100);
}

TEST_F(TouchList, RightAlignedContentIsReversedAndReturnsToTheRightEdge) {
    show(2, {.width = 400, .height = 95, .align = ScrollTouchList::Align::Right});
    drag({350, 50}, {100, 50});
    run(3 * SECOND);
    const auto last = list->cells<Cell>().back();
    // The first datum ends up in the last cell, at the right edge. Two cells do not fill the 400
    // pixels, so the drag to the left cannot last.
    EXPECT_EQ(last->data(), 1);
    EXPECT_EQ(last->getBounds(nullptr).right(), 400);
}

TEST_F(TouchList, FillsItsLanesOnceAFrameAndCanStandStill) {
    show(1, {.width = 400, .height = 195, .columnNum = 2, .draggable = false});
    int layouts = 0;
    // Added after show has stepped, so the first layout is not counted. The two setData calls that
    // follow share one frame and so one event.
    list->addEventListener(ScrollTouchList::LAYOUTED_EVENT, &stage(), [&] { ++layouts; });
    list->setData<Cell>(std::vector{9}, &taps);
    list->setData<Cell>(std::vector{1, 2, 3}, &taps);
    step(2);
    EXPECT_EQ(layouts, 1);

    flick({50, 50}, {300, 50});
    tap({50, 150});
    // Lanes are filled downwards first: 1 and 2 share the first column and 3 starts the second.
    // Had the flick moved the list, these taps would hit other cells.
    tap({150, 50});
    EXPECT_THAT(taps, ElementsAre(2, 3));
}

TEST_F(TouchList, KeepsItsDataWhenItsCellsAreExchanged) {
    show(3);
    std::vector<int> otherTaps;
    // Only the cell type and its arguments change; the data is not passed again.
    list->setListPanelItemClass<Cell, int>(&otherTaps);
    step();
    tap({150, 50});
    EXPECT_THAT(otherTaps, ElementsAre(2));
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_THAT(*list->data<int>(), ElementsAre(1, 2, 3));
}

class PageCell : public ListPanelItem<int> {
    void init() override { addChild(filledBox({0, 0, 50, 50}, 0xFFFFFF)); }
    void layOut() override {}
};

using PagedList = UiTest;

TEST_F(PagedList, TurnsPagesWithinItsDataAndPassesOnAChoice) {
    const auto list = stage().addNew<ScrollList>(400, 200, 3, 2);
    const auto shown = [&] {
        std::vector<int> data;
        for (const auto& cell : list->panelItems()) {
            // A cell beyond the end of the data holds no value, which is recorded as 0.
            data.push_back(as<PageCell>(cell)->data().value_or(0));
        }
        return data;
    };
    list->setData<PageCell>(std::vector{1, 2, 3, 4, 5, 6, 7});
    step();
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(list->stepLeftButton().enabled());

    tap(list->stepRightButton());
    // Seven items at six to a page make two pages, so the second tap must change nothing.
    tap(list->stepRightButton());
    EXPECT_THAT(shown(), ElementsAre(7, 0, 0, 0, 0, 0));

    int chosen = 0;
    list->addEventListener(
        GameListEvent::LISTITEMSELECTED, &stage(),
        [&](const GameListEvent& event) { chosen = std::any_cast<int>(event.data); });
    // Dispatched by a cell but received by a listener on the list. The any_cast throws unless the
    // event carries exactly an int.
    list->panelItems().front()->dispatchEvent(GameListEvent(7));
    EXPECT_EQ(chosen, 7);

    // Empty data offers no position 1, so the index has to come out as 0.
    list->setData<PageCell>(std::vector<int>(), 1);
    EXPECT_EQ(list->scrollIndex(), 0);
    EXPECT_FALSE(list->stepRightButton().enabled());
}

} // namespace
} // namespace tavrenn::test
