#pragma once

#include "game/view/components/list/TouchListPanelItem.h"
#include "game/view/popup/training/HoldGesture.h"

#include <optional>
#include <string>

/// The two kinds of cell in the training window. Both act on that window's barrack.
namespace tavrenn {

class StandaloneProgressBar;
class TextField;
struct Pet;

/// The card of a kind of troop: a tap queues one unit, and a hold one on every tick. It is named
/// after the kind's `base_cache_key`, and its info button has "Info" added to that.
class ProducePetsPanel : public TouchListCell<const Pet*> {
public:
    static constexpr int SIZE = 180;

    enum class Look {
        Bright,
        /// The barrack's level is too low.
        Locked,
        /// The queue has no room for another.
        Full,
    };

    using TouchListCell::TouchListCell;

    /// Takes on the look that the barrack and its queue call for.
    void refresh();
    std::optional<Look> look() const { return _look; }

    /// Queues one unit. A refusal ends the hold.
    void onClick();
    /// Turns the window to the kind's page.
    void showInfo() const;

protected:
    void init() override;
    void layOut() override;

private:
    const Pet& kind() const { return *data(); }
    Look dueLook() const;
    void drawFace();
    void addPrice();
    void pulse();

    /// Its origin is the card's centre, about which it pulses.
    Ref<Sprite> _face;
    Ref<HoldGesture> _hold;
    std::optional<Look> _look;
};

/// The tile of one kind in the queue: a tap takes one unit off, and a hold counts more. Its datum
/// is the kind's item id, and it is named "queued" followed by the kind's `base_cache_key`.
class ProduceingPetsPanel : public TouchListCell<std::string> {
public:
    static constexpr int SIZE = 121;

    using TouchListCell::TouchListCell;

    /// Shows the present count and, if its kind is in training, how far that unit has come.
    void refresh();

protected:
    void init() override;
    void layOut() override;

private:
    /// It shows only while the kind is in training.
    void addBar();
    int queuedCount() const;
    bool hasScrolled() const;
    void onPress();
    void onRepeat();
    void onTick();
    void onPressEnd(HoldGesture::End how);
    /// Takes the counted units off the queue.
    void onClick();

    Ref<TextField> _countLabel;
    Ref<StandaloneProgressBar> _bar;
    Ref<HoldGesture> _hold;
    /// The units that the present press will take off.
    int _counted = 0;
    /// Whether the label takes them off yet.
    bool _countShown = false;
    double _scrollAtPress = 0;
};

} // namespace tavrenn
