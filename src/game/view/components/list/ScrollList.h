#pragma once

#include "platform/display/Sprite.h"
#include "services/utils/IDisposable.h"

#include <any>

namespace tavrenn {

class GameSkinButton;

/// Sent by a cell that is chosen, and passed on by its list.
struct GameListEvent : Event {
    static constexpr EventType<GameListEvent> LISTITEMSELECTED{"GameListEvent.LISTITEMSELECTED"};

    explicit GameListEvent(std::any payload) : Event(LISTITEMSELECTED), data(std::move(payload)) {}

    std::any data;
};

/// A cell of a `ScrollList`. It has its size before it gets a datum, and is used for page after
/// page.
template <class Datum>
class ListPanelItem : public Sprite, public IDisposable {
public:
    /// Nothing in the cells that the last page does not fill.
    const std::optional<Datum>& data() const { return _data; }
    void setData(std::optional<Datum> data) {
        _data = std::move(data);
        layOut();
    }
    void dispose() override {}

protected:
    virtual void layOut() = 0;

private:
    std::optional<Datum> _data;
};

/// A grid that shows one page of its data at a time, between two arrows. It is laid out on the
/// frame after a change; turning a page is immediate.
class ScrollList : public Sprite {
public:
    static constexpr EventType<> LAYOUTED_EVENT{"ScrollList.LAYOUTED_EVENT"};
    static constexpr EventType<> INDEX_CHANGE_EVENT{"ScrollList.INDEX_CHANGE_EVENT"};

    ScrollList(double width, double height, int columns, int rows = 1, double gap = 10);

    /// Shows each datum in a `make<Cell>()`. The page counts only once such cells are laid out.
    template <class Cell, class Datum>
    void setData(std::vector<Datum> data, int page = 0) {
        const int count = static_cast<int>(data.size());
        setSource({std::move(data), count, &newCell<Cell>, &fillCell<Cell, Datum>}, page);
    }

    /// What `setData` was last given; null without data of that type.
    template <class Datum>
    const std::vector<Datum>* data() const {
        return std::any_cast<std::vector<Datum>>(&_source.data);
    }

    /// Shows the same page in another kind of cell.
    template <class Cell, class Datum>
    void setListPanelItemClass() {
        if (const std::vector<Datum>* shown = data<Datum>()) {
            setData<Cell>(*shown, _page);
        }
    }

    /// A page beyond the last gives the one before the last.
    void changePageIndex(int page);
    int scrollIndex() const { return _page; }
    /// Changes nothing on screen by itself.
    void setScrollIndex(int page) { _page = page; }
    /// -1 without data.
    int lastPage() const;

    /// These push the arrows outwards and down.
    double offsetx() const { return _arrowOffset.x; }
    double offsety() const { return _arrowOffset.y; }
    void setOffsetx(double offset);
    void setOffsety(double offset);
    void setGap(double gap);
    /// Skins of the window library, by name.
    void setStepLeftButtonSkin(std::string skinName);
    void setStepRightButtonSkin(std::string skinName);
    GameSkinButton& stepLeftButton() const { return *_stepLeftButton; }
    GameSkinButton& stepRightButton() const { return *_stepRightButton; }

    double targetWidth() const { return _area.width; }
    double targetHeight() const { return _area.height; }
    /// Row by row.
    const std::vector<Ref<Sprite>>& panelItems() const { return _panelItems; }
    bool needToLayout() const { return _needToLayout; }

protected:
    void init() override;

private:
    struct Source {
        /// A vector of the cells' datum, which only `fill` looks into.
        std::any data;
        int count = 0;
        Ref<Sprite> (*makeCell)() = nullptr;
        void (*fill)(Sprite& cell, const std::any& data, int index) = nullptr;
    };

    template <class Cell>
    static Ref<Sprite> newCell() {
        return make<Cell>();
    }

    template <class Cell, class Datum>
    static void fillCell(Sprite& cell, const std::any& data, int index) {
        const auto& all = std::any_cast<const std::vector<Datum>&>(data);
        const bool exists = index >= 0 && index < std::ssize(all);
        static_cast<Cell&>(cell).setData(exists ? std::optional(all[index]) : std::nullopt);
    }

    void setSource(Source source, int page);
    void replaceArrow(Ref<GameSkinButton>& arrow, std::string skinName, int step);
    void scheduleLayout();
    void layOut();
    void makeCells();
    void showPage();
    void onItemSelected(GameListEvent& event);

    Rect _area;
    int _columns;
    int _rows;
    double _gap;
    int _page = 0;
    Point _arrowOffset;
    Source _source;
    Ref<Sprite> _content;
    Ref<GameSkinButton> _stepLeftButton;
    Ref<GameSkinButton> _stepRightButton;
    std::vector<Ref<Sprite>> _panelItems;
    bool _needToLayout = false;
};

} // namespace tavrenn
