#pragma once

#include "game/model/loot/LootItem.h"
#include "game/view/context/IsoOverlaySprite.h"
#include "game/view/tooltip/LootIconMetaInfo.h"
#include "platform/time/Loop.h"

namespace tavrenn {

/// A drop of loot on the map. Once it has its picture and is on the stage it hops out sideways,
/// lands and waits a moment for a touch. Picked up, by the player or by itself, it shows its
/// amount, flies to its bar and fades. It only shows a gain: it credits nothing.
///
/// It sends `NorvReadyEvent::READY` when it gets its picture, `ACTIVATE` when it has landed,
/// `Event::COMPLETE` when it is picked up and `Event::CLOSE` when it is disposed.
class LootItemIcon : public IsoOverlaySprite {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr double MIN_AUTO_PICK_UP_TIME = 500;

    explicit LootItemIcon(LootItem loot) : _lootItem(std::move(loot)), _metaInfo(_lootItem) {}

    const LootItem& lootItem() const { return _lootItem; }
    const Item* item() const { return _lootItem.item(); }
    std::string type() const { return _lootItem.type(); }
    /// Where the drop stands on the application's stage.
    Point currentScreenPoint() const;

    /// Downloads the item's picture. Without one the drop still runs its course, unseen.
    void loadPicture();
    void setIcon(const Ref<DisplayObject>& picture);
    /// Holds the picture, and is what squashes, flies and fades. Null until there is one.
    const Ref<Sprite>& icon() const { return _icon; }

    /// Begins the wait anew.
    void setAutoPickUpTime(double milliseconds);
    /// Both take it off the map, or off the screen if it has been picked up.
    void clear() { dispose(); }
    void dispose() override;

private:
    void drop();
    void land();
    void onLanded();
    void autoPickUp();
    enum class PickUp { ByPointer, ByItself };

    void onTouch(Event& event);
    void pickUp(PickUp how);
    /// A pick-up by hand that reaches the top bonus pays it out; one that the drop made by itself
    /// settles the meter and puts it away.
    static void tellComboMeter(PickUp how);
    void showAmount(Point at) const;
    void flyTo(const DisplayObject& bar);
    void fadeOut();
    /// Ends every movement and the wait, and takes the drop off the map.
    void leaveMap();

    LootItem _lootItem;
    LootIconMetaInfo _metaInfo;
    Ref<Sprite> _icon;
    TimeoutId _autoPickUpTimer = 0;
    bool _isLootItemPickedUp = false;
    bool _isDisposed = false;
};

} // namespace tavrenn
