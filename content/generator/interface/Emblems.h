#pragma once

#include "interface/Pen.h"

/// The interface's small pictures, each drawn in the square from 0 to 100.
namespace tavrenn::content::emblem {

// Things to own.
void coin(Pen& pen);
void oil(Pen& pen);
Drawing gem(Color color = palette::GEM);
Drawing banknote(const std::string& sign);
void experience(Pen& pen);
void cup(Pen& pen);
void heart(Pen& pen);
void logs(Pen& pen);
void ore(Pen& pen);
void chest(Pen& pen);

// Ratings.
void star(Pen& pen);
void emptyStar(Pen& pen);
void medal(Pen& pen);
void sparkle(Pen& pen);

// Work and war.
void worker(Pen& pen);
void axe(Pen& pen);
void bolt(Pen& pen);
/// Points down, so that it also serves as a pointer.
void sword(Pen& pen);
void crossedSwords(Pen& pen);
void shield(Pen& pen);
void tent(Pen& pen);
Drawing clock(Color rim);

// Controls.
void mail(Pen& pen);
void gear(Pen& pen);
void stall(Pen& pen);
void magnifier(Pen& pen);
void link(Pen& pen);
void padlock(Pen& pen);
void info(Pen& pen);
void forbidden(Pen& pen);
/// Points up.
Drawing arrow(Color color);
/// A small square button that bears white strokes, given as path data.
Drawing key(Color color, const std::string& strokes);
void close(Pen& pen);
void back(Pen& pen);
void tick(Pen& pen);

} // namespace tavrenn::content::emblem
