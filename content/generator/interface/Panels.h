#pragma once

#include "interface/Pen.h"

/// Buttons, windows, cards and bars: the surfaces that the game lays its texts and icons on.
namespace tavrenn::content::panel {

inline constexpr Color GREEN = rgb(0x62C232);
inline constexpr Color AMBER = rgb(0xFF9F24);
inline constexpr Color AZURE = rgb(0x3D9BEA);
inline constexpr Color PARCHMENT = rgb(0xF6E6C0);
/// Dark enough for white text and light enough for black: the game puts both on it.
inline constexpr Color TAN = rgb(0xD0A56C);

/// A glossy push button with a lip.
Image button(int width, int height, Color color);
/// A square button with a wooden rim, for an icon.
Image tile(int size, Color face);
/// A framed sheet of parchment with a band for the title.
Image window(int width, int height);
/// A recess in a window.
Image well(int width, int height, Color color = TAN);
/// A see-through dark plate, for what is shown over the map.
Image smokedGlass(int width, int height, double radius);
/// A card with a bright halo behind the place of its picture.
Image card(int width, int height, Color color, Color rim);
/// A shop item's card, with bands for its name and its price.
Image itemCard(int width, int height);
/// A band of cloth with forked ends.
Image ribbon(int width, int height, Color color);
/// The glossy fill of a bar.
Image barFill(int width, int height, Color color);
/// A speech bubble around a square of the given side, with its tail below.
Image bubble(int side, Color color);
/// A rule that fades out towards both ends.
Image rule(int width, Color color);
/// A row of planks with a lower edge of brass.
Image beam(int width, int height);
/// The sockets that an achievement's three stars are set in.
Image starSockets();
/// What stands behind the stars of a battle's result.
Image resultCrest(bool victory);
/// The dusk that rises behind a battle's figures.
Image resultBackdrop();

} // namespace tavrenn::content::panel
