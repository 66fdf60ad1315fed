#pragma once

#include "game/view/components/list/TouchListPanelItem.h"
#include "game/view/popup/GenericPopup.h"
#include "platform/core/Scope.h"

namespace tavrenn {

struct Achievement;

/// One achievement: the stars claimed, the next goal and its reward, and either the button "claim"
/// or the progress so far. It is named "achievement" followed by the id.
class AchievementPanel : public TouchListCell<const Achievement*> {
public:
    explicit AchievementPanel(ScrollTouchList& list);

    /// Draws the row again from the player's standing.
    void layOut() override;

protected:
    void init() override;

private:
    Rect area() const;
    int claimedLevel() const;
    bool isComplete() const;
    Ref<DisplayObject> makeStars() const;
    /// The name, and the next level's goal wrapped to that width.
    Ref<DisplayObject> makeTexts(double width) const;
    Ref<DisplayObject> makeReward() const;
    Ref<DisplayObject> makeClaimButton();
    Ref<DisplayObject> makeProgress() const;
    void claim();

    double _width;
    Ref<Sprite> _content;
    bool _isClaiming = false;
};

/// Lists every achievement, over a line that counts the levels claimed.
class AchievementPopup : public GenericPopup {
public:
    explicit AchievementPopup(SingleKey);
    static AchievementPopup& instance() { return single<AchievementPopup>(); }

    /// Shows the player's standing as it is now. An open window keeps its place in the list.
    void update();

    ScrollTouchList& list() const { return *_list; }

protected:
    void init() override;

private:
    Ref<ScrollTouchList> _list;
    Ref<TextField> _pointsLine;
};

} // namespace tavrenn
