#pragma once

#include <string>

/// Each of these writes its files below the content folder `root`.
namespace tavrenn::content {

/// Panels, cards and bars.
void writeGuiAtlas(const std::string& root);
/// Icons and push buttons.
void writeIconAtlas(const std::string& root);
/// The three sets of bitmap digits, and the big digits of the countdown.
void writeDigits(const std::string& root);
/// The pictures that are files of their own: loot, the oil drop and the shop's backdrop.
void writeLoosePictures(const std::string& root);

} // namespace tavrenn::content
