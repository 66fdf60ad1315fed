/*
 * Shows the achievements window, a scrolling list of rows above a line with the player's points. A
 * row keeps no progress of its own: layOut discards its content and builds it again from what the
 * AchievementManager reports. A reached level that is still unclaimed gives the row a button, and
 * otherwise a bar shows the way to the next level. The button sends a command for one level, and
 * the window's update then redraws the rows.
 */
#include "game/view/popup/AchievementPopup.h"

#include "game/GameLayers.h"
#include "game/achieve/Achievement.h"
#include "game/achieve/AchievementManager.h"
#include "game/business/quest/QuestCommands.h"
#include "game/model/GameObjectManager.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/Layout.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "services/config/AppConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tavrenn {
namespace {

constexpr Point LIST_CORNER{30, 70};
/// The room under the list, which holds the points line and the window's rim.
constexpr double FOOT_HEIGHT = 64;
constexpr double RIM = 15;

constexpr double ROW_HEIGHT = 120;
constexpr double ROW_PADDING = 20;
/// Where the texts begin and the reward's area, as shares of the row's width.
constexpr double TEXTS_START = 0.28;
constexpr double REWARD_START = 0.66;
constexpr double TEXTS_GAP = 20;

constexpr std::array<Point, 3> STAR_PLACES{{{32, 26}, {104, 8}, {176, 26}}};
constexpr double HEADING_SIZE = 26;
constexpr double TEXT_SIZE = 20;
constexpr double REWARD_ICON_SCALE = 0.6;
constexpr double PROGRESS_WIDTH = 300;
constexpr double PROGRESS_HEIGHT = 40;

const AchievementManager& standing() {
    return AchievementManager::getInstance();
}

} // namespace

AchievementPanel::AchievementPanel(ScrollTouchList& list)
    : TouchListCell(list), _width(list.targetWidth()) {}

void AchievementPanel::init() {
    TouchListCell::init();
    add(guiPanel("info_text_bg", _width, ROW_HEIGHT));
    // Holds everything that depends on the achievement, so that layOut can dispose of it all and
    // leave the row's background standing.
    _content = addNew<Sprite>();
}

Rect AchievementPanel::area() const {
    return {0, 0, _width, ROW_HEIGHT};
}

int AchievementPanel::claimedLevel() const {
    return standing().getAchievementRewardLevel(data()->id);
}

bool AchievementPanel::isComplete() const {
    return claimedLevel() >= data()->maxLevel;
}

void AchievementPanel::layOut() {
    setName("achievement" + data()->id);
    disposeChildren(*_content);
    const auto stars = _content->add(makeStars());
    alignIn(*stars, area(), Anchor::Left, ROW_PADDING);
    // On a narrow screen the ribbon takes more than its share of the row.
    const double textsLeft = std::max(_width * TEXTS_START, frameOf(*stars).right() + TEXTS_GAP);
    // The texts get the room between their left edge and the reward's area. In a row 1000 wide
    // with stars ending at 250, that is 660 - 280 = 380. If the stars ended at 300, the texts
    // would begin at 320 and have 340.
    alignIn(*_content->add(makeTexts(_width * REWARD_START - textsLeft)), area(), Anchor::Left,
            textsLeft);
    // With the last level claimed there is nothing more to earn, so the right of the row stays
    // empty.
    if (isComplete()) {
        return;
    }
    // Levels are claimed one at a time: with 1 claimed and 3 reached, the button stays for two
    // claims.
    const bool isAchieved = claimedLevel() < standing().getAchievementLevel(data()->id);
    const auto reward = column({isAchieved ? makeClaimButton() : makeProgress(), makeReward()}, 6);
    centreIn(*_content->add(reward), Rect::fromEdges(_width * REWARD_START, 0, _width, ROW_HEIGHT));
}

Ref<DisplayObject> AchievementPanel::makeStars() const {
    auto stars = make<Sprite>();
    stars->add(guiPicture("achieve_star_back"));
    // The limit keeps the index within the array when more levels are claimed than there are
    // places for stars.
    const int count = std::min<int>(claimedLevel(), STAR_PLACES.size());
    for (int star = 0; star < count; ++star) {
        stars->add(guiPicture("achieve_star"))->setPosition(STAR_PLACES[star]);
    }
    return stars;
}

Ref<DisplayObject> AchievementPanel::makeTexts(double width) const {
    const Config& texts = AppConfig::text();
    const std::string& id = data()->id;
    const auto name =
        titleText(texts.getValue("achieve_name_" + id), HEADING_SIZE, CCColors::WHITE);
    shrinkToFit(*name, width);
    // A complete achievement has no next level to describe, so its name stands alone.
    if (isComplete()) {
        return name;
    }
    // The text is that of the level to be claimed next: with 1 claimed, the key ends in 2.
    const std::string key = fmt::format("achieve_description_{}_{}", id, claimedLevel() + 1);
    const auto goal =
        bodyText(texts.getValue(key), TEXT_SIZE, CCColors::OUTLINE, TextAlign::Left, width);
    return column({name, goal}, 6, HorizontalAlign::Left);
}

Ref<DisplayObject> AchievementPanel::makeReward() const {
    const auto amount = [](const Ref<DisplayObject>& icon, int number) {
        return row({icon, bodyText(std::to_string(number), TEXT_SIZE, CCColors::WHITE)}, 3);
    };
    const IconFactory& icons = IconFactory::instance();
    const std::string& id = data()->id;
    const std::string caption = AppConfig::text().getValue("achieve_reward_tip");
    return row(
        {titleText(caption, TEXT_SIZE, CCColors::OUTLINE),
         amount(icons.getExpIcon(REWARD_ICON_SCALE), standing().getAchievementExpReward(id)),
         amount(icons.getPointIcon(REWARD_ICON_SCALE), standing().getAchievementPointReward(id))},
        16);
}

Ref<DisplayObject> AchievementPanel::makeClaimButton() {
    auto button = textButton(AppConfig::text().getValue("achieve_reward_button"),
                             weakCall(this, &AchievementPanel::claim), "button_green_164_80", 0.7);
    button->setName("claim");
    return button;
}

Ref<DisplayObject> AchievementPanel::makeProgress() const {
    auto progress = make<Sprite>();
    const int need = standing().getNextLevelNeedoint(data()->id);
    // An empty sprite stands in for the bar when no points are needed, which also keeps zero out
    // of the division below.
    if (need <= 0) {
        return progress;
    }
    // Points beyond the need are cut off, so 70 of 50 reads 50/50 with a full bar, while 30 of 120
    // fills it to 25.
    const int done = std::min(standing().getAchivementpoint(data()->id), need);
    const auto bar =
        progress->addNew<StaticProgressBar>(StaticProgressBar::Options{.width = PROGRESS_WIDTH,
                                                                       .height = PROGRESS_HEIGHT,
                                                                       .value = 100.0 * done / need,
                                                                       .maximum = 100});
    const auto count = titleText(fmt::format("{}/{}", done, need), TEXT_SIZE, CCColors::WHITE);
    centreOn(*progress->add(count), *bar);
    return progress;
}

// Two guards prevent a second claim: isAwaited knows of one sent for the same achievement from
// another row object, and _isClaiming of this row's own. The exchange sets the flag while testing
// it, and is not reached if the first guard has already returned, so a refused click does not
// leave the flag set.
void AchievementPanel::claim() {
    // A window opened again while the claim's reply is on its way shows the old level still.
    if (GetAchieveRewardCommand::isAwaited(data()->id) || std::exchange(_isClaiming, true)) {
        return;
    }
    // The command goes on to update the window, which draws this row again.
    const auto onClaimed = weakCall(this, [this] { _isClaiming = false; });
    make<GetAchieveRewardCommand>(data()->id, claimedLevel() + 1, onClaimed)->execute();
}

AchievementPopup::AchievementPopup(SingleKey)
    : GenericPopup(GameLayers::stageWidth() * 0.98, GameLayers::stageHeight() * 0.9) {}

void AchievementPopup::init() {
    GenericPopup::init();
    _defaultBackground->setGeneralPopupBitmap();
    setTitle(AppConfig::text().getValue("achievement_title"));
    // The list fills what the margins leave: a window of 900 by 700 gives it 840 by 566.
    _list = addNew<ScrollTouchList>(ScrollTouchList::Options{
        .width = width() - 2 * LIST_CORNER.x,
        .height = height() - LIST_CORNER.y - FOOT_HEIGHT,
        .horizontal = false,
    });
    _list->setPosition(LIST_CORNER);
    _pointsLine = add(titleText("", TEXT_SIZE, CCColors::BLACK));
}

void AchievementPopup::update() {
    _pointsLine->setText(fmt::format("{}{}/{}", AppConfig::text().getValue("achievement_tip"),
                                     standing().getAchievementMyPoint(),
                                     standing().getAchievementMaxPoint()));
    // The line is centred in the band between the foot's top and the rim, 64 to 15 above the
    // window's lower edge.
    centreIn(*_pointsLine, Rect::fromEdges(0, height() - FOOT_HEIGHT, width(), height() - RIM));

    // While the window is on the stage, the rows it has are redrawn in place and the list is not
    // filled again. Before that, the list is filled from scratch.
    if (stage()) {
        for (const auto& panel : _list->cells<AchievementPanel>()) {
            panel->layOut();
        }
        return;
    }
    std::vector<const Achievement*> achievements;
    for (const Achievement& achievement : GameObjectManager::getInstance().achievementMapArray()) {
        // The rows get pointers into the manager's collection and not copies, so the achievements
        // must outlive the list's use of them.
        achievements.push_back(&achievement);
    }
    // A scroll still running from the old content would otherwise carry on over the new rows.
    _list->stopTween();
    _list->setData<AchievementPanel>(std::move(achievements));
}

} // namespace tavrenn
