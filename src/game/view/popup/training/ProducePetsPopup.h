#pragma once

#include "game/view/popup/LargePopup.h"
#include "platform/core/Scope.h"

#include <string>
#include <vector>

namespace tavrenn {

class MovieClip;
class PlayerBarrackBuilding;
class ProducePetInfo;
class ScrollTouchList;
struct Pet;

/// The training window of one barrack: a card for every kind of troop, the queue, and the time that
/// it still takes. Oil changes hands at once; the server hears of the queue when the window closes.
///
/// Its buttons are named "finish" and, on a troop's page, "back".
class ProducePetsPopup : public LargePopup {
public:
    explicit ProducePetsPopup(SingleKey) {}
    static ProducePetsPopup& instance() { return single<ProducePetsPopup>(); }

    /// Fills the window, before it is shown.
    void updateinfo(Ref<PlayerBarrackBuilding> barrack);
    /// The barrack of the last filling; null before the first.
    const Ref<PlayerBarrackBuilding>& playerbuilding() const { return _barrack; }

    /// Whether the barrack's queue has room for one more unit of a kind.
    bool checkMaxPopulation(const Pet& kind) const;
    /// Queues one unit and takes its oil. False when it refuses; if the queue is merely full,
    /// without a word.
    bool train(const Pet& kind);
    /// Takes up to that many units off the queue, and gives their oil back.
    void dismiss(const std::string& itemid, int units);
    /// Turns to the page on a kind of troop.
    void showInfo(const Pet& kind);

    /// Reports the queue, unless the finish button has just done so.
    void onClickClose() override;
    void close() { onClickClose(); }
    void deactivate() override;

protected:
    void init() override;

private:
    void addLists();
    void setUpSkin();
    void showList();
    void showParts();
    void showPetNumberInfo();
    void showQueue();
    void showtimeinfo();

    /// Whether changes to the queue would still be reported.
    bool isEditable() const;
    void onFinish();
    void finish(int dataid, int journey);

    Ref<PlayerBarrackBuilding> _barrack;
    bool _isFinishing = false;
    /// The kinds that the strip has tiles for.
    std::vector<std::string> _queuedKinds;

    Ref<MovieClip> _skin;
    Ref<MovieClip> _timeBlock;
    Ref<BasicBitmapButton> _finishButton;
    Ref<TextField> _finishPrice;
    Ref<ScrollTouchList> _cards;
    Ref<ScrollTouchList> _strip;
    Ref<DisplayObject> _backButton;
    Ref<ProducePetInfo> _page;
};

} // namespace tavrenn
