#pragma once

#include "game/view/context/IsoOverlaySprite.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <string>

/// The texts that float over buildings, and their base. None of them takes taps.
namespace tavrenn {

class DashedLine;
class IsoBuilding;
class TextField;

/// An overlay that fades in and out over one building, and follows it about.
class BuildingHoverGraphicBase : public IsoOverlaySprite {
public:
    static constexpr double FADE_SECONDS = 0.3;

    /// Moves over to another building, or with null lets go of the present one.
    virtual void update(IsoBuilding* building);
    Ref<IsoBuilding> building() const { return _building.lock(); }

    /// What it shows. The origin is on the building's roof.
    Sprite& content() const { return *_content; }

    /// From the start of a fade-in until the end of a fade-out.
    bool isShowing() const { return _isShowing; }
    /// A new fade replaces a running one, together with what was to follow it.
    void show(double seconds = FADE_SECONDS, double delay = 0);
    /// In 0 seconds it only vanishes: it is not disposed and nothing is called.
    void hide(double seconds = FADE_SECONDS, double delay = 0, bool needDispose = false,
              Callback callback = {});

    /// Leaves its scene.
    void dispose() override;

protected:
    void init() override;
    /// It stops shrinking where it would become too small to read.
    double scaleAt(double zoom) const override;
    /// Stands it on the building's roof.
    void repositionContentContainer() override;

private:
    void setShowing(bool showing);

    Ref<Sprite> _content = make<Sprite>();
    Weak<IsoBuilding> _building;
    bool _isShowing = false;
};

/// Centred lines of text. The stage has one, which names the selected building.
class TextHoverGraphic : public BuildingHoverGraphicBase {
public:
    /// Adds an empty line below the others.
    void addLineStr(std::string name, Rgb color, double size = 25);
    /// Throws for a name that no line has.
    void setStrByName(std::string_view text, std::string_view name);
    int number() const { return content().numChildren(); }

    /// How far it stands back along both ground axes, which lifts it on screen over bars.
    void setClearance(double isoDistance);
    /// Lifts it on screen as far as it takes for its lines to end above that area of the stage,
    /// where they would meet it, or with none lets it down again. Lines that begin below the
    /// area's top are hidden instead.
    void keepClearOf(std::optional<Rect> stageArea);

protected:
    void repositionContentContainer() override;

private:
    double _clearance = 0;
};

/// A dashed call-out that points at a building.
class BuildingStateTooltip : public BuildingHoverGraphicBase {
public:
    explicit BuildingStateTooltip(Rgb color = 0xFFFFFF, double size = 25)
        : _color(color), _size(size) {}

    void setText(std::string_view text);
    /// Also picks the weight of the border.
    void setScaleX(double scale) override;

protected:
    void init() override;
    /// Hangs it over the building's first core cell.
    void repositionContentContainer() override;

private:
    void drawBorder();

    Rgb _color;
    double _size;
    double _strokeWeight = 2;
    Ref<DashedLine> _border;
    Ref<TextField> _text;
};

} // namespace tavrenn
