#pragma once

#include "common/Image.h"

#include <string>

/// The interface's illustrations.
namespace tavrenn::content::scenery {

/// The island keep at sunrise, 1280 × 720.
Image cover();
/// The game's name in golden letters, 760 × 230.
Image logo(const std::string& name);
/// The boards behind the shop's cards.
Image shopWall();

/// A stretch of open sea. Its top edge continues its bottom edge.
Image sea(int width, int height);

constexpr int ISLAND_WIDTH = 200;
constexpr int ISLAND_HEIGHT = 140;
/// The number of different islands; they grow more forbidding as the number rises.
constexpr int ISLAND_KINDS = 20;
/// A campaign island, `kind` counting from 0.
Image island(int kind);
Image sailingBoat();

} // namespace tavrenn::content::scenery
