#pragma once

#include "game/view/components/list/TouchListPanelItem.h"

#include <any>

namespace tavrenn {

/// A clipped grid of cells that follows the finger along one axis, glides on after the release and
/// settles within its bounds. Cells are made on the frame after a change, all at once.
///
///     _list = addNew<ScrollTouchList>(ScrollTouchList::Options{.width = 800, .height = 130});
///     _list->setData<TroopCard>(troops, cardScale);
class ScrollTouchList : public Sprite, public IDisposable {
public:
    static constexpr EventType<> LAYOUTED_EVENT{"ScrollTouchList.LAYOUTED_EVENT"};
    /// A press that travels less than this along the axis is a tap.
    static constexpr double TAP_TOLERANCE = 15;

    /// `Right` shows the data last to first, against the right edge.
    enum class Align { Left, Right };

    struct Options {
        double width = 0;
        double height = 0;
        /// The rows of a horizontal list, or the columns of a vertical one.
        int columnNum = 1;
        double gap = 5;
        bool horizontal = true;
        bool draggable = true;
        Align align = Align::Left;
    };

    explicit ScrollTouchList(const Options& options) : _options(options), _gapy(options.gap) {}

    /// Shows each datum in a `make<Cell>(list, params...)`. It does not stop a running throw.
    template <class Cell, class Datum, class... Params>
    void setData(std::vector<Datum> data, Params... params) {
        const int count = static_cast<int>(data.size());
        const auto makeCell = [this, params...] { return make<Cell>(*this, params...); };
        setSource({std::move(data), count, makeCell, &fillCell<Cell, Datum>});
    }

    /// What `setData` was last given; null without data of that type.
    template <class Datum>
    const std::vector<Datum>* data() const {
        return std::any_cast<std::vector<Datum>>(&_source.data);
    }

    /// Shows the same data in another kind of cell, or in cells with other parameters.
    template <class Cell, class Datum, class... Params>
    void setListPanelItemClass(Params... panelParams) {
        if (const std::vector<Datum>* shown = data<Datum>()) {
            setData<Cell>(*shown, panelParams...);
        }
    }
    /// Empties the list on the next frame, without `LAYOUTED_EVENT`.
    void clearData() { setSource({}); }

    /// The cells of the present layout, in their order on screen.
    const std::vector<Ref<TouchListPanelItem>>& panelItems() const { return _panelItems; }
    template <class Cell>
    std::vector<Ref<Cell>> cells() const {
        std::vector<Ref<Cell>> cells;
        for (const auto& item : _panelItems) {
            if (auto cell = as<Cell>(item)) {
                cells.push_back(std::move(cell));
            }
        }
        return cells;
    }

    /// These three count from the next layout.
    void setColumnNum(int count) { _options.columnNum = count; }
    int columnNum() const { return _options.columnNum; }
    void setAlign(Align align) { _options.align = align; }
    void setGapy(double gap) { _gapy = gap; }
    double gapy() const { return _gapy; }
    void setDragable(bool draggable) { _options.draggable = draggable; }
    /// Whether the cells are made anew on the next frame.
    bool needToLayout() const { return _needToLayout; }
    void setNeedToLayout(bool pending);

    double targetWidth() const { return _options.width; }
    double targetHeight() const { return _options.height; }
    /// How far the cells reach from the content's origin.
    double getContentWidth() const;
    double getContentHeight() const;
    /// Where the content is on the scroll axis: 0 at its start, and negative further on.
    double scrollPosition() const;
    void setContainerPositionX(double x);
    void stopTween();

    /// Disposes the cells, and leaves them on display.
    void dispose() override;

    /// For the cells.
    void doTouchDown(TouchListPanelItem& cell);
    void doTouchUp();
    /// Whether a pointer that has left the cell is in fact pulling the list along.
    bool isPulling(const TouchListPanelItem& cell) const;
    /// Ends the gesture and starts the throw.
    void onMouseUp();

protected:
    void init() override;

private:
    struct Source {
        /// A vector of the cells' datum, which only `fill` looks into.
        std::any data;
        int count = 0;
        std::function<Ref<TouchListPanelItem>()> makeCell;
        void (*fill)(TouchListPanelItem& cell, const std::any& data, int index) = nullptr;
    };

    struct Sample {
        double position = 0;
        double time = 0;
    };

    template <class Cell, class Datum>
    static void fillCell(TouchListPanelItem& cell, const std::any& data, int index) {
        static_cast<Cell&>(cell).setData(std::any_cast<const std::vector<Datum>&>(data)[index]);
    }

    void setSource(Source source);
    void layOut();
    void addCell(const Source& source, int slot);
    void alignContent();
    void onMouseDown();
    void onMouseMove();
    void throwContent();
    double along(Point point) const { return _options.horizontal ? point.x : point.y; }

    Options _options;
    double _gapy;
    Source _source;
    Ref<Sprite> _content;
    std::vector<Ref<TouchListPanelItem>> _panelItems;
    bool _needToLayout = false;

    Weak<TouchListPanelItem> _pressedCell;
    double _pressCoordinate = 0;
    /// From the content's origin to the finger; nothing while no finger is down.
    std::optional<double> _pressOffset;
    Sample _newer;
    Sample _older;
};

} // namespace tavrenn
