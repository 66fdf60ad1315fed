#pragma once

#include "game/model/BuildingType.h"
#include "game/view/components/list/ScrollTouchList.h"

#include <algorithm>
#include <string>

/// The parts that fill the inset of the info window and of the upgrade window.
namespace tavrenn {

struct DefenceEntity;

/// A tower's range, kind of damage and targets, in three rows.
class DefenceBuildingInfoTooltip : public Sprite {
public:
    /// The record is the catalogue's, which outlives every window.
    explicit DefenceBuildingInfoTooltip(const DefenceEntity& tower, double textSize = 20,
                                        double width = 100, double height = 80, double corner = 10)
        : _tower(tower), _textSize(textSize), _size{width, height}, _corner(corner) {}

protected:
    void init() override;

private:
    void addRow(int index, std::string_view labelKey, const std::string& value);

    const DefenceEntity& _tower;
    double _textSize;
    Point _size;
    double _corner;
};

/// Something that the next level brings: a kind of troop, or more buildings of a kind.
struct Unlock {
    std::string itemid;
    /// `None` for a troop.
    BuildingType buildingtype = BuildingType::None;
    int num = 0;
};

class UnlocksInfoPanel : public TouchListCell<Unlock> {
public:
    static constexpr int WIDTH = 88;
    static constexpr int HEIGHT = 118;

    using TouchListCell::TouchListCell;

protected:
    void init() override;
    void layOut() override;
};

struct HousedTroops {
    std::string itemid;
    int num = 0;
};

/// The troops of one kind that the camps house.
class CampInfoPetsPanel : public TouchListCell<HousedTroops> {
public:
    static constexpr int WIDTH = 90;
    static constexpr int HEIGHT = 118;

    using TouchListCell::TouchListCell;

protected:
    void init() override;
    void layOut() override;
};

/// One row of cells, as wide as they are, that scrolls when they need more than `maxWidth`.
/// Null without data, unless an empty row is wanted.
template <class Cell, class Datum>
Ref<ScrollTouchList> cellRow(std::vector<Datum> data, double maxWidth, bool keepEmpty = false) {
    constexpr double GAP = 5;
    if (data.empty() && !keepEmpty) {
        return nullptr;
    }
    const double needed = GAP + static_cast<double>(data.size()) * (Cell::WIDTH + GAP + 2);
    auto list = make<ScrollTouchList>(ScrollTouchList::Options{.width = std::min(needed, maxWidth),
                                                               .height = Cell::HEIGHT + 6,
                                                               .gap = GAP,
                                                               .draggable = needed > maxWidth});
    list->template setData<Cell>(std::move(data));
    return list;
}

} // namespace tavrenn
