/*
 * Renders the game's controls, dialogs and floating map elements on a test stage in three
 * languages, saves a picture of each scene, and checks geometry that translated text can upset.
 * Labels are looked up by key, so the same layout is tried with different text lengths. Dialogs
 * are opened one after another, and each goes through the same helper, which waits, saves,
 * measures and removes it before the next opens. The remaining tests compare pixels during and
 * after a window's slide, and the bounds of the map layer with those of the stage.
 */
#include "UiTest.h"
#include "game/GameLayers.h"
#include "game/errors/AmfErrorManager.h"
#include "game/model/ModelLinks.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/DashedLine.h"
#include "game/view/components/HBoxWithTween.h"
#include "game/view/components/IconBubble.h"
#include "game/view/components/MouseTooltip.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/buttons/GameSkinButton.h"
#include "game/view/components/labels/Labels.h"
#include "game/view/components/labels/TimeCTUI.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/ErrorPopups.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/BitmapNumbers.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"
#include "services/utils/DateUtil.h"

namespace tavrenn::test {
namespace {

std::string text(std::string_view key) {
    return AppConfig::text().getText(key);
}

// The datum is a shop item's key: it selects the icon and, with "_Name" appended, the caption. The
// backdrop does not depend on the datum, so it is added in init, while icon and caption wait for
// layOut.
class Card : public TouchListCell<std::string> {
public:
    using TouchListCell::TouchListCell;

private:
    void init() override {
        TouchListCell::init();
        addChild(guiPicture("petproduce_light"));
    }

    void layOut() override {
        // Measured before the icon and the title are added, so that neither can stretch the
        // rectangle both are aligned to.
        const Rect card = localBounds();
        alignIn(*add(IconFactory::getShopItemIcon(data(), 130, 130)), card, Anchor::Top, 10);
        alignIn(*add(titleText(text(data() + "_Name"), 20, CCColors::WHITE)), card, Anchor::Bottom,
                14);
    }
};

// Gathers controls in several states in one window: three rows of them at the top and a scrolling
// list of cards below. All of it is built in init, so a test only has to add the window to the
// PopupManager.
class ControlsWindow : public GenericPopup {
public:
    ControlsWindow() : GenericPopup(1160, 663) {}

private:
    void init() override {
        GenericPopup::init();
        _defaultBackground->setInfoPopupFillColor();
        setTitle(text("gui_shop"));
        const auto controls = add(column({buttons(), bars(), labels()}, 14));
        alignIn(*controls, area(), Anchor::Top, 80);

        const auto list =
            addNew<ScrollTouchList>(ScrollTouchList::Options{.width = 1000, .height = 200});
        list->setData<Card>(std::vector<std::string>{"Senate", "Barrack", "GoldMine", "Mortar",
                                                     "ArrowTower", "Wall"});
        alignIn(*list, area(), Anchor::Bottom, 100);
    }

    static Ref<HBox> buttons() {
        const IconFactory& icons = IconFactory::instance();
        const auto disabled = textButton(text("cancel"), {});
        // Each kind of button appears both enabled and disabled, because the picture is the only
        // place where the two looks can be compared.
        disabled->setEnabled(false);
        const auto price = textButton("1500", {}, "button_green_164_80");
        price->addEdgeIcon(icons.getCoinIcon());
        price->setLabelColor(CCColors::RED);
        const auto spent = make<GameSkinButton>("StepRightButton", "", nullptr);
        spent->setEnabled(false);
        return row(
            {textButton(text("not_enough_points"), {}), disabled, price,
             make<BasicBitmapButton>(text("gui_shop"), nullptr, guiPicture("guibutton_120_120"),
                                     CCColors::WHITE, 20, icons.getShopIcon()),
             make<GameSkinButton>("StepLeftButton", "", nullptr), spent},
            36);
    }

    static Ref<HBox> bars() {
        const auto timer =
            make<StandaloneProgressBar>(CCColors::BONUS_YELLOW, 200, 20, CCColors::BUTTON_BG_GREEN);
        // Progress and text are set independently: 0.6 and "1M 30S" are samples, and neither is
        // worked out from the other.
        timer->setProgress(0.6);
        timer->setBarText("1M 30S");
        const auto health = make<StandaloneProgressBar>(CCColors::GREEN, 80, 10);
        health->setProgress(0.8);
        // The caption is ready-made text. Its 1500+100 is not derived from the value, increase and
        // maximum, which only concern the bar.
        const auto stat = make<StaticProgressBar>(
            StaticProgressBar::Options{.width = 400,
                                       .height = 20,
                                       .value = 30,
                                       .increase = 20,
                                       .maximum = 100,
                                       .icon = IconFactory::instance().getHitpointsIcon(0.5),
                                       .caption = text("info_panel_hitpoints") + " : 1500+100",
                                       .captionSize = 18});
        return row({timer, health, stat}, 60, VerticalAlign::None);
    }

    static Ref<HBox> labels() {
        const auto cost = make<BasicCostLabel>();
        // A fractional amount, so the picture shows what the label makes of the part after the
        // point.
        cost->setValue(12345.9);
        const auto countdown = make<TimeCTUI>();
        // Both ends are taken from the server's clock rather than from a fixed date, so the
        // countdown is still running whenever the test is run. It starts at 2 minutes 59 seconds.
        countdown->start({DateUtil::serverNow(), DateUtil::serverNow() + 179 * SECOND});
        return row(
            {make<BasicLabel>(text("setting_panel_music")), cost, countdown, make<TapTipLabel>()},
            40);
    }
};

/// Where a part draws: for a line of text, only as wide as its letters, which may be centred in a
/// field that reaches under its neighbours.
Rect inkOf(const DisplayObject& part, const DisplayObject& space) {
    const Rect frame = part.getBounds(&space);
    const auto* field = dynamic_cast<const TextField*>(&part);
    // Pictures, containers and text of several lines keep their whole frame; only a single line
    // can be narrowed by its text width.
    if (!field || field->numLines() != 1) {
        return frame;
    }
    // The field's widths are scaled to match the frame. A field 300 wide with 200 of text at scale
    // 0.5 has 50 to spare: centred text starts 25 further right, right-aligned text 50, and the
    // result is 100 wide. Only the part's own scale is applied, so the part should be a direct
    // child of an object whose units are wanted, as in inspect.
    const double spare = (field->width() - field->textWidth()) * part.scaleX();
    const double left = field->format().align == TextAlign::Center  ? spare / 2
                        : field->format().align == TextAlign::Right ? spare
                                                                    : 0;
    return {frame.x + left, frame.y, frame.width - spare, frame.height};
}

/// Shows every control and dialog in one language, and saves their pictures.
class Gallery : public testing::WithParamInterface<const char*>, public UiTest {
protected:
    // The box covers the whole stage, which gives the ground layer exactly the stage's bounds. The
    // test of the floating parts relies on this when it compares the two.
    Gallery() : UiTest(GetParam()) { ground.addChild(filledBox(stage().area(), 0x6FAE45)); }

    // The language ends the name, as in "toolkit_refresh_en", so the three runs do not overwrite
    // each other's pictures.
    void save(const std::string& name) { savePicture("toolkit_" + name + "_" + GetParam()); }

    /// Checks that the dialog's parts stay inside it and clear of each other, and closes it.
    void inspect(const std::string& name) {
        // Lets the slide finish first, so that the dialog is measured and pictured at rest.
        run(SLIDE_TIME);
        save(name);
        Popup* dialog = PopupManager::instance().currentPopup();
        // A failed ASSERT leaves only this helper. The calling test goes on with its next dialog,
        // so the name in the message tells which one was missing.
        ASSERT_NE(dialog, nullptr) << name;
        std::vector<Rect> taken;
        // The first child is skipped because the other parts lie on it and would all count as
        // overlapping. The dialog must have at least one child for subspan(1) to be valid.
        for (const auto& part : std::span(dialog->children()).subspan(1)) {
            const Rect frame = inkOf(*part, *dialog);
            // Uniting the area with a frame leaves it unchanged only if the frame lies inside. In
            // an area 600 wide, a part reaching to 610 would make the union 610 wide.
            EXPECT_EQ(dialog->area().united(frame), dialog->area()) << name;
            for (const Rect& other : taken) {
                EXPECT_FALSE(frame.intersects(other)) << name;
            }
            // Added after the comparison, so a part is never tested against itself and each pair
            // is tested once.
            taken.push_back(frame);
        }
        // Removal without a transition takes effect at once, so the next dialog need not wait for
        // this one to slide out.
        PopupManager::instance().removePopup(*dialog, PopupTransitionType::None);
    }

    Sprite& ground = GameLayers::instance().isoStageContainer();
};

TEST_P(Gallery, NothingInADialogIsCutOffOrOverlaps) {
    const IconFactory& icons = IconFactory::instance();
    AmfErrorManager::instance().showError();
    inspect("refresh");
    linked<IModelDialogs>().showShortfall(Resource::Points);
    inspect("shortfall");
    // The callbacks are empty because no button is pressed here; inspect removes the dialog
    // itself. The mix of texts, icons and an empty cancel text matters only for the space it
    // takes.
    ConfirmPopup::show({.title = text("all_work_busy_tip"),
                        .message = text("requireExitGame"),
                        .icon = icons.getGoldCupIcon(),
                        .onOk = [] {},
                        .onCancel = [] {},
                        .okText = "250",
                        .cancelText = "",
                        .okIcon = icons.getPointIcon(0.8)});
    inspect("question");
    // Title and message are each joined from two texts, to try the layout with more than one
    // entry's length.
    ConfirmPopup::show({.title = text("not_enough_resource") + text("underprotected"),
                        .message = text("Senate_info_text") + " " + text("Barrack_info_text"),
                        .onOk = [] {},
                        .okText = ""});
    inspect("long");
    PopupManager::instance().addPopup(make<MapLoadErrorPopup>());
    inspect("map_error");
    PopupManager::instance().addPopup(make<GeneralPopup>());
    inspect("skin");
}

TEST_P(Gallery, AWindowEndsItsSlideLookingAsItDidDuringIt) {
    const auto window = make<ControlsWindow>();
    PopupManager::instance().addPopup(window);
    run(630);
    // Late in the slide the window itself is still hidden, so the first picture shows what is
    // drawn in its place. Without this check the test could compare the window with itself.
    ASSERT_FALSE(window->visible());
    const auto sliding = picture();
    run(100);
    save("controls");

    const auto arrived = picture();
    // A point of the window over the list, converted once after arrival and used in both pictures.
    // By the time of the first picture the slide must therefore be so near its end that the same
    // stage pixel shows the same spot.
    const Point card = window->localToGlobal({100, 460});
    EXPECT_EQ(sliding->pixel(toInt(card.x), toInt(card.y)),
              arrived->pixel(toInt(card.x), toInt(card.y)));
}

TEST_P(Gallery, WhatFloatsOverTheMapStaysOnTheStage) {
    const IconFactory& icons = IconFactory::instance();
    showRisingMessage(ground, {640, 120}, text("underprotected"), CCColors::WHITE);
    showRisingMessage(ground, {640, 180}, text("not_enough_resource"), CCColors::RED);

    const auto full = make<IconBubble>(icons.getOilIcon());
    full->setContentColor(CCColors::RED);
    // The outline has one round corner, with its centre at (10, 10) and radius 10, and three
    // square ones. The last corner repeats the starting point (10, 0), which closes the shape for
    // the fill.
    const auto dashes = make<DashedLine>(2, CCColors::WHITE);
    dashes->moveTo(10, 0);
    dashes->beginFill(CCColors::BLACK, 0.3);
    dashes->drawArc(10, 10, 10, 90, 180);
    for (const Point corner : {Point{0, 70}, {90, 70}, {90, 0}, {10, 0}}) {
        dashes->lineTo(corner.x, corner.y);
    }
    dashes->endFill();
    BitmapTextFactory& digits = BitmapTextFactory::instance();
    ground.add(at(100, 240,
                  row({make<IconBubble>(icons.getCoinIcon()), full, dashes,
                       digits.createTextBitmap("-120", BitmapTextFactory::TYPE),
                       digits.createTextBitmap("x34", BitmapTextFactory::TYPE1),
                       digits.createTextBitmap("+567", BitmapTextFactory::TYPE2)},
                      40)));
    ground.add(at(1000, 320, make<ArrowTooltip>()))->show();

    const auto actions = ground.add(at(540, 580, make<HBoxWithTween>()));
    for (const auto& icon : {icons.getInfoIcon(), icons.getUpgradeIcon()}) {
        actions->addNew<BasicBitmapButton>("", nullptr, guiPicture("guibutton_120_120"), 0, 0,
                                           icon);
    }
    actions->setText(text("Senate_Name"));
    actions->show();

    HoverTooltip::getInstance().updateLabel(text("Senate_info_text"), 200);
    ground.addChild(refOf(&HoverTooltip::getInstance()));
    // Ten pixels from the right and bottom edges of the 1280 by 720 stage, where a tooltip has the
    // least room beside the pointer.
    moveTo({1270, 710});
    run(400);
    save("floating");
    // The ground starts out exactly as large as the stage, so any floating part that sticks out on
    // any side would enlarge these bounds.
    EXPECT_EQ(ground.localBounds(), stage().area());

    GameLayers::instance().areaLoadingScreen().show(text("refreshing_game"));
    save("loading");
}

// The parameter names the text file, the pictures and, through the lambda, the test. GoogleTest
// accepts only letters, digits and underscores in such names, so a code like "zh-CN" would not do.
INSTANTIATE_TEST_SUITE_P(Languages, Gallery, testing::Values("en", "zh_CN", "zh_TW"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace tavrenn::test
