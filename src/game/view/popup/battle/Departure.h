#pragma once

namespace tavrenn {

/// Before the player leaves home for a battle: hides the action bar and drops a purchase that
/// still waits for its place.
void putAwayHomeTools();

} // namespace tavrenn
