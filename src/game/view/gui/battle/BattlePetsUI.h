#pragma once

#include "game/view/components/list/TouchListPanelItem.h"

namespace tavrenn {

class Bitmap;
class Image;
class PlayerPetGroup;
class TextField;

/// A slot of the troop strip: one kind of troop and how many are left, or nothing.
class BattlePetsPanel : public TouchListCell<Ref<PlayerPetGroup>> {
public:
    static constexpr Rect AREA{0, 0, 88, 118};

    using TouchListCell::TouchListCell;

    /// Null in an empty slot.
    const Ref<PlayerPetGroup>& pet() const { return data(); }
    /// Makes it the slot to deploy from, if it has troops left.
    void addPet();
    void drawSelected(bool selected);
    /// Chooses the frame and the portrait by whether the slot is empty, spent or selected.
    void drawBG();
    /// Shows the group's present number. With the last troop gone the slot turns dark.
    void updateNum();

protected:
    void init() override;
    void layOut() override;

private:
    bool hasTroops() const;
    std::string portraitUrl() const;

    Ref<Bitmap> _background;
    Ref<Image> _portrait;
    Ref<TextField> _count;
    bool _isSelected = false;
};

/// The strip along the bottom of a battle from which the player picks the troops to deploy.
class BattlePetsUI : public Sprite {
public:
    static constexpr double HEIGHT = 140;
    static constexpr std::size_t MIN_SLOTS = 10;

    /// Shows the groups that have troops, from the next frame on.
    void setData(const std::vector<Ref<PlayerPetGroup>>& groups);
    /// Selects the first slot, as soon as there is one.
    void initSelectOne();
    std::vector<Ref<BattlePetsPanel>> slots() const;

    double width() const override;
    double height() const override { return HEIGHT; }

protected:
    void init() override;

private:
    Ref<ScrollTouchList> _list;
};

} // namespace tavrenn
