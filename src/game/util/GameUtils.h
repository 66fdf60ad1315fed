#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/util/ControlLooks.h"
#include "platform/core/Callback.h"

#include <string>
#include <string_view>

namespace tavrenn {

class ConfirmPopup;
class IsoMapEntity;
class Sprite;
class Value;
struct MouseEvent;

/// Small services that the whole client shares. More are in ControlLooks.h, DisplayUtils.h and
/// TextUtils.h.
namespace GameUtils {

/// How long a building's general progress bar runs, in milliseconds.
constexpr double GAME_PROGRESS_TIME = 1100;
constexpr double GAME_CONSTRUCT_TIME = 2000;
constexpr double GAME_HARVESTT_TIME = 1000;
constexpr int HOME_INITED_EXPANDED_NUM = 3;
constexpr int BATTLE_ENERGY_COST = 8;

constexpr Rgb TITLE_COLOR = 0xFFFFFF;
constexpr Rgb LABEL_COLOR = 0xFFFFFF;
constexpr Rgb IMPORT_TEXT_COLOR = 0xFF0000;
constexpr double LABEL_FONTSIZE = 12;
constexpr double NAME_FONTSIZE = 18;
constexpr double SCROLL_TEXT_SIZE = 22;
constexpr double TITLE_FONTSIZE = 24;
constexpr int LABEL_FONT_WEIGHT = 16777215;
constexpr char DEFAULT_FONT_FAMILY[] = "aril";

constexpr char NoProfileImageUrl[] = "NoProfileImage.png";
constexpr char VIP_NORMAL_URL[] = "https://pay.example.com/vip";
constexpr char VIP_YEAR_URL[] = "https://pay.example.com/vip/year";

/// Where a screen point of the map is on the stage.
double getCurrentScreenX(double x);
double getCurrentScreenY(double y);
GridPoint getGridPointFromMouseEvent(const MouseEvent& event);
/// A half-transparent black cover of the stage's size.
Ref<Sprite> getGameStageMask();

/// Hides the loading screen and shows the one server-error dialog.
void showServerErrorPopup(std::string_view reason);
/// Shows a dialog at once, over any open window. Its OK button reads "refresh".
Ref<ConfirmPopup> showConfirmPopup(std::string message, Callback onOk = {}, Callback onCancel = {},
                                   std::string cancelText = {}, Callback onClose = {});

/// Starts the store purchase of a shop row of gems. Does nothing for any other id.
void readyToPay(int shopItemId);
/// The price in cash of that many of an item, rounded up; 0 for an unknown item.
double getMoney(std::string_view itemName, double count);
/// Adds the amounts of a reply's "Account" to the player, and its horse tickets to the race.
void addReward(const Value& reply);
/// Whether a field of the player can take the change.
bool validatePlayer(std::string_view field, double change);
/// Drops loot from an entity. Icons that are made together reach the map one after another.
void addLootIcon(int quantity, const std::string& itemId, IsoMapEntity& source,
                 const std::string& collectionItemId = {});

/// Adds a line to the debug log on the stage, which keeps the last twenty.
void addStageLogMsg(std::string_view text);
/// Keeps the debug log as it is: its lines are meant to outlive a change of map.
inline void clearStageLogMsg() {}
/// Would take the first lines of the call stack for a diagnostic, but nothing reads them, so it
/// takes none.
inline void traceStrack(int /*lineCount*/) {}

/// A random number from `a` to as far from `a` as `b` is, but on the other side.
double randBetween(double a, double b);

} // namespace GameUtils
} // namespace tavrenn
