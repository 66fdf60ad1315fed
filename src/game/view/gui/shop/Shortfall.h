#pragma once

#include "game/model/ResourceChange.h"
#include "platform/core/Callback.h"

#include <string>

/// Gems make up for the coin or oil that a purchase or an upgrade lacks.
namespace tavrenn {

/// The gems that would buy what the active player lacks of a cost; 0 when nothing is lacking.
int gemsForShortfall(const ResourceChange& cost);

/// For a cost that the player cannot pay: asks, over any open window, whether gems should pay the
/// rest. OK takes the gems and all of the lacking resource and then calls `onPaid`; closing the
/// dialog does nothing. Returns false, without asking, when the gems are short too.
bool offerGemsForShortfall(const ResourceChange& cost, Callback onPaid);

/// That question's dialog: the resource's icon beside the message, and one button.
void showLackConfirmDlg(std::string title, std::string message, Resource resource, Callback action);

} // namespace tavrenn
