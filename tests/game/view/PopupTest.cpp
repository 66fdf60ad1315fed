/*
 * Checks how popups queue, slide, close and report back, mostly by pressing their buttons on the
 * stage. Windows count their activations and disposals, and a recording implementation of the home
 * and shop links notes what the dialogs ask for. Time passes only when a test runs the stage, so
 * many expectations hold just for one phase: a window sliding in is hidden and not yet activated,
 * and one sliding out is still current but no longer active. Without a transition these phases
 * fall away.
 */
#include "UiTest.h"
#include "game/GameLayers.h"
#include "game/business/AbstractAmfCommand.h"
#include "game/model/ModelLinks.h"
#include "game/view/ToolkitLinks.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/ErrorPopups.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/PopupManager.h"
#include "platform/text/TextField.h"
#include "services/events/GameEvent.h"

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PopupOptions IMMEDIATE{.priority = PopupPriority::Immediate};
constexpr PopupOptions NO_SLIDE{.transition = PopupTransitionType::None};

// The activate override replaces the inherited one, whereas dispose runs the inherited cleanup
// before it counts.
struct Window : GenericPopup {
    using GenericPopup::GenericPopup;

    void activate() override { ++activations; }
    void dispose() override {
        GenericPopup::dispose();
        ++disposals;
    }

    int activations = 0;
    int disposals = 0;
};

struct Flow : IHomeLink, IShopLink {
    void goHome(bool showLoadingText) override { reloads.push_back(showLoadingText); }
    void openTreasure() override { ++shopVisits; }

    // Keeps each call's argument, so that a test can check the number of reloads, their order and
    // the kind.
    std::vector<bool> reloads;
    int shopVisits = 0;
};

struct Command : AbstractSynchronousAmfCommand {
    Command() : AbstractSynchronousAmfCommand("building/Upgrade") {}
};

class Popups : public UiTest {
protected:
    // The members are initialized before this body runs, so flow already exists when it is
    // connected to both ports.
    Popups() {
        Port<IHomeLink>::connect(flow);
        Port<IShopLink>::connect(flow);
    }

    static Sprite& layer() { return GameLayers::instance().popupContainer(); }
    // The most recently opened popup. At least one must be active, and the cast throws
    // std::bad_cast if that one is not a ConfirmPopup.
    ConfirmPopup& dialog() { return dynamic_cast<ConfirmPopup&>(*popups.activePopups().back()); }

    void close(GenericPopup& window) {
        tap(*window.closeButton());
        run(SLIDE_TIME);
    }

    void openThree() {
        for (const auto& window : {a, b, c}) {
            // With Immediate each window opens at once. Queued ones would wait for the one before
            // to close.
            popups.addPopup(window, IMMEDIATE);
        }
    }

    // Sends a failure through the command's own handler. The default entry is an object without an
    // error code, which stands for any failure other than a refusal.
    void fail(const Value& entry = Value::object()) {
        Failure failure;
        failure.entry = entry;
        make<Command>()->fault(failure);
        run(SLIDE_TIME);
    }

    PopupManager& popups = PopupManager::instance();
    Ref<Flow> flow = std::make_shared<Flow>();
    Ref<Window> a = make<Window>();
    Ref<Window> b = make<Window>();
    Ref<Window> c = make<Window>();
};

TEST_F(Popups, AQueuedWindowOpensWhenTheOneBeforeHasSlidOut) {
    popups.addPopup(a);
    popups.addPopup(b);
    // Adding a window that is already open has no effect: it is activated once, and after it b
    // follows rather than a second a.
    popups.addPopup(a);
    run(600);
    EXPECT_FALSE(a->visible());
    run(100);
    EXPECT_EQ(a->activations, 1);
    EXPECT_THAT(popups.activePopups(), ElementsAre(a));

    tap(*a->closeButton());
    run(300);
    // 300 into the slide the window is inactive yet still current, which holds b back. By 450 a
    // has been disposed and b is open.
    EXPECT_FALSE(popups.isActive());
    EXPECT_EQ(popups.currentPopup(), a.get());
    run(150);
    EXPECT_EQ(a->disposals, 1);
    EXPECT_THAT(popups.activePopups(), ElementsAre(b));

    run(SLIDE_TIME);
    close(*b);
    // The dimming lives in the same layer, so zero children means that it has gone too.
    EXPECT_EQ(layer().numChildren(), 0);
}

TEST_F(Popups, ImmediateBringsUpTheHeadOfTheQueue) {
    popups.addPopup(a);
    popups.addPopup(b);
    popups.addPopup(c, IMMEDIATE);
    run(SLIDE_TIME);
    // The immediate request joins the end of the queue and lets its head out. With b waiting, b
    // opens over a, and c has to wait until both are closed.
    EXPECT_THAT(popups.activePopups(), ElementsAre(a, b));

    close(*b);
    EXPECT_THAT(popups.activePopups(), ElementsAre(a));
    // Window a remains open, but after b has left nothing counts as the current popup.
    EXPECT_EQ(popups.currentPopup(), nullptr);
    EXPECT_EQ(popups.currentPopupProperties(), nullptr);

    close(*a);
    EXPECT_THAT(popups.activePopups(), ElementsAre(c));
}

TEST_F(Popups, AWindowThatIsDroppedOrClosedWhileQueuedCanBeAddedAgain) {
    popups.addPopup(a, NO_SLIDE);
    popups.addPopup(b);
    popups.addPopup(c);
    // Takes b out while it is still queued; the next call drops c. Removing a then leaves nothing
    // to open.
    popups.removePopup(*b);
    popups.clearQuenes();
    popups.removePopup(*a);
    EXPECT_FALSE(popups.isActive());

    // Duplicates are ignored, so this works only if clearing the queue has left no record of c.
    popups.addPopup(c);
    EXPECT_THAT(popups.activePopups(), ElementsAre(c));
}

TEST_F(Popups, DimmingSwallowsTapsAndFollowsTheStage) {
    int taps = 0;
    const auto button =
        GameLayers::instance().hudContainer().add(textButton("Shop", [&] { ++taps; }));
    popups.addPopup(a);
    // The first tap comes while the window slides in, the second after it has arrived. The dimming
    // has to stop both.
    tap(*button);
    run(SLIDE_TIME);
    tap(*button);
    EXPECT_EQ(taps, 0);

    stage().setStageSize(1600, 900);
    // The stage size alone does not move the popups; the layers learn of it from this event.
    GameLayers::instance().dispatchEvent(GameEvent(1600, 900));
    EXPECT_EQ(layer().getChildAt(0)->width(), 1600);
    // Centred on the new stage: (1600 - 600) / 2 = 500 and (900 - 450) / 2 = 225.
    EXPECT_EQ(a->position(), (Point{500, 225}));

    close(*a);
    tap(*button);
    EXPECT_EQ(taps, 1);
}

TEST_F(Popups, WithoutATransitionAWindowIsFittedToTheStage) {
    const auto large = make<Window>(1500, 900);
    popups.addPopup(large, NO_SLIDE);
    EXPECT_EQ(large->activations, 1);
    // The smaller ratio wins: 1280 / 1500 is about 0.85 and 720 / 900 is 0.8. The window becomes
    // 1200 by 720, which leaves 40 on each side and nothing above.
    EXPECT_DOUBLE_EQ(large->scaleX(), 0.8);
    EXPECT_EQ(large->position(), (Point{40, 0}));

    tap(*large->closeButton());
    EXPECT_EQ(large->disposals, 1);
}

TEST_F(Popups, AWindowClosedWhileSlidingInIsNeverActivatedAndCanComeBack) {
    using enum PopupTransitionType;
    for (const auto type : {SlideInLeftOutRight, SlideInRightOutRight, SlideInDownOutDown}) {
        const auto window = make<Window>();
        popups.addPopup(window, {.transition = type});
        run(400);
        // Called directly because the window is hidden in mid-slide and offers no button to tap.
        // Each call disposes of the window, so disposal has to bear repetition.
        window->onClickClose();
        window->onClickClose();
        run(SLIDE_TIME);
        EXPECT_EQ(window->activations, 0);
        EXPECT_EQ(window->disposals, 2);
        EXPECT_EQ(layer().numChildren(), 0);

        // Neither the interrupted slide nor the double disposal may keep the same window from
        // opening and closing normally.
        popups.addPopup(window, NO_SLIDE);
        close(*window);
        EXPECT_FALSE(popups.isActive());
    }
}

TEST_F(Popups, AWindowWithoutASkinOfItsOwnShowsAndCloses) {
    const auto window = make<GeneralPopup>("../NoSuchSkin");
    EXPECT_EQ(window->width(), 600);
    popups.addPopup(window, NO_SLIDE);
    // The close button is looked up by name inside the second child, since this window builds its
    // content without the skin it was asked for.
    tap(*as<Container>(window->getChildAt(1))->getChildByName("CloseButton"));
    EXPECT_FALSE(popups.isActive());
}

TEST_F(Popups, TheTitleSpansTheWindowAndKeepsItsLettersClearOfTheCloseButton) {
    // One title fits easily; the other is thirty wide letters, which must neither wrap nor reach
    // the close button.
    for (const std::string& title : {std::string("Short"), std::string(30, 'W')}) {
        const auto window = make<Window>(600, 400);
        window->setTitle(title);
        popups.addPopup(window, NO_SLIDE);
        const TextField& field = *as<TextField>(window->getChildByName("title"));
        EXPECT_EQ(field.getBounds(window.get()), (Rect{20, 10, 560, field.height()}));
        EXPECT_EQ(field.numLines(), 1);
        // The letters are centred in a window 600 wide, so their right edge lies half their width
        // past 300: 200 of text would end at 400.
        const double letterRight = (600 + field.textWidth()) / 2;
        EXPECT_LT(letterRight, window->closeButton()->x()) << title;
        close(*window);
    }
}

TEST_F(Popups, ADialogsButtonsStandCentred20PixelsAboveItsBottomEdge) {
    const auto question = ConfirmPopup::show({.onOk = [] {}, .onCancel = [] {}});
    run(SLIDE_TIME);
    const Rect ok = question->okButton()->getBounds(question.get());
    const Rect cancel = question->cancelButton()->getBounds(question.get());
    EXPECT_LT(ok.right(), cancel.x);
    // Equal margins make the two outer edges add up to the dialog's width of 640. A pair from 150
    // to 490 would do.
    EXPECT_NEAR(ok.x + cancel.right(), 640, 1);
    EXPECT_DOUBLE_EQ(ok.bottom(), 360 - 20);
    EXPECT_DOUBLE_EQ(cancel.bottom(), 360 - 20);
}

TEST_F(Popups, OnlyOkBypassesTheCloseCallback) {
    // Pairs the name of the pressed button with the callbacks expected, in order. Cancel runs the
    // close callback before its own.
    const std::pair<const char*, const char*> routes[] = {
        {"ok", "ok "}, {"cancel", "close cancel "}, {"close", "close "}};
    for (const auto& [pressed, expected] : routes) {
        std::string calls;
        const auto question = ConfirmPopup::show({.onOk = [&] { calls += "ok "; },
                                                  .onCancel = [&] { calls += "cancel "; },
                                                  .onClose = [&] { calls += "close "; }});
        run(SLIDE_TIME);
        for (const auto& button :
             {question->okButton(), question->cancelButton(), question->closeButton()}) {
            if (button->name() == pressed) {
                tap(*button);
                // The second tap falls within the slide out and must not run the callbacks again.
                tap(*button);
            }
        }
        run(SLIDE_TIME);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(layer().numChildren(), 0);
    }
}

TEST_F(Popups, ARefusedCommandClosesEveryWindowAndReloadsOnce) {
    for (const bool byCross : {false, true}) {
        // Both rounds share one fixture, so the first round's reload must not count in the second.
        flow->reloads.clear();
        openThree();
        fail(Value::object({{"errorCode", 7}}));
        // The three windows and the error dialog.
        ASSERT_EQ(popups.activePopups().size(), 4U);

        tap(byCross ? *dialog().closeButton() : *dialog().okButton());
        run(SLIDE_TIME);
        EXPECT_EQ(layer().numChildren(), 0);
        // OK and the cross have the same effect here: a single reload, although four popups close.
        EXPECT_THAT(flow->reloads, ElementsAre(false));
        EXPECT_TRUE(GameLayers::instance().areaLoadingScreen().visible());
    }
}

TEST_F(Popups, AnyOtherFailureShowsOneDialogThatClosesOnlyItself) {
    openThree();
    for (const bool byCross : {false, true}) {
        GameLayers::instance().areaLoadingScreen().show();
        fail();
        // The dialog is one shared instance, so a second failure while it is open adds no fifth
        // popup.
        fail();
        ASSERT_EQ(popups.activePopups().size(), 4U);
        ASSERT_EQ(&dialog(), &ServerErrorPopup::instance());

        tap(byCross ? *dialog().closeButton() : *dialog().okButton());
        run(SLIDE_TIME);
        EXPECT_THAT(popups.activePopups(), ElementsAre(a, b, c));
    }
    // The first round pressed OK and the second the cross: OK reloads with false, the cross with
    // true.
    EXPECT_THAT(flow->reloads, ElementsAre(false, true));
}

TEST_F(Popups, AReloadThatFailsAtOnceBringsTheDialogBack) {
    fail();
    tap(*dialog().okButton());
    // Arrives while the dialog is still sliding out after OK. The same instance has to return and
    // stay usable instead of being lost when that slide ends.
    fail();
    run(SLIDE_TIME);
    ASSERT_TRUE(popups.isActive());
    tap(*dialog().okButton());
    run(2 * SLIDE_TIME);
    EXPECT_EQ(flow->reloads.size(), 2U);
    EXPECT_THAT(popups.activePopups(), IsEmpty());
}

TEST_F(Popups, AShortfallReplacesTheOpenWindowAndLeadsToTheShop) {
    popups.addPopup(a, NO_SLIDE);
    linked<IModelDialogs>().showShortfall(Resource::Oil);
    run(SLIDE_TIME);
    // Window a has gone without being closed by the test; only the dialog is left.
    ASSERT_EQ(popups.activePopups().size(), 1U);
    EXPECT_EQ(dialog().title(), "Not Enough Oil");
    tap(*dialog().okButton());
    EXPECT_EQ(flow->shopVisits, 1);
}

} // namespace
} // namespace tavrenn::test
