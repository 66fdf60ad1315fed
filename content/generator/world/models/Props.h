#pragma once

#include "world/models/Style.h"
#include "world/render/Model.h"

/// The small things that many models share. Whatever hangs on a wall faces along the pen's x axis.
namespace tavrenn::content::props {

/// Pens on the two walls of a square building that the camera sees, facing out.
std::array<Pen, 2> visibleWalls(const Pen& pen, double half);

Outline arch(double width, double height);
Outline star(int points, double outer, double inner);
Outline heater(double size);

void door(const Pen& wall, double width, double height, const Style& style);
void window(const Pen& wall, const Style& style);
void banner(const Pen& wall, double height, const Style& style);
/// A round emblem with a metal rim.
void roundel(const Pen& wall, double radius, const Material& face, const Material& rim);

/// Walls with a post at each corner and a beam along the top.
void storey(const Pen& pen, Vec3 size, const Style& style);
/// A pitched roof, with its gables, whose ridge runs along x.
void gableRoof(const Pen& pen, Vec3 size, const Style& style);
/// A round tower under a pointed roof.
void turret(const Pen& pen, double radius, double height, const Style& style);
/// An eight-sided platform, with studs at the higher grades.
void dais(const Pen& pen, double radius, double height, const Style& style);

void flagpole(const Pen& pen, double height);
/// The cloth of a flag, flying to the left of the screen from the top of its pole.
void flag(const Pen& top, double size, Color color, double phase);
void brazier(const Pen& pen, const Style& style);
void crate(const Pen& pen, double size);
void barrel(const Pen& pen, double radius, const Material& lid);
void bush(const Pen& pen, double radius, Color color = palette::LEAF);
/// A spoked wheel on the pen's y axis.
void wheel(const Pen& pen, double radius, const Material& material);
void sword(const Pen& grip, double size);
void cannonballs(const Pen& pen, const Material& material);

void coin(const Pen& pen, double radius);
void coinHeap(const Pen& pen, double radius, double height);
void oilDrop(const Pen& pen, double radius);
void crystal(const Pen& pen, double radius, double height, const Material& material);
/// An open chest whose front faces y, 56 by 42 and 24 high.
void chest(const Pen& pen, const Material& body, const Material& bands, const Material& lid);

} // namespace tavrenn::content::props
