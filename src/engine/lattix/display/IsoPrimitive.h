#pragma once

#include "engine/lattix/core/IsoDisplayObject.h"
#include "engine/lattix/graphics/Styles.h"

namespace tavrenn {

/// An iso object that draws itself from fills and strokes, at the first render after its size or
/// its styles have changed.
class IsoPrimitive : public IsoDisplayObject {
public:
    /// The size of a primitive that is made without a descriptor.
    static constexpr double DEFAULT_WIDTH = 25;
    static constexpr double DEFAULT_LENGTH = 25;
    static constexpr double DEFAULT_HEIGHT = 25;

    using IsoDisplayObject::IsoDisplayObject;

    RenderStyleType styleType() const { return _styleType; }
    void setStyleType(RenderStyleType type);
    const Ref<IStroke>& profileStroke() const { return _profileStroke; }
    void setProfileStroke(Ref<IStroke> stroke);

    /// One for each face.
    const std::vector<Ref<IFill>>& fills() const { return _fills; }
    void setFills(std::vector<Ref<IFill>> fills);
    const std::vector<Ref<IStroke>>& strokes() const { return _strokes; }
    void setStrokes(std::vector<Ref<IStroke>> strokes);
    /// The first, or null. Setting one gives it to all six faces.
    Ref<IFill> fill() const { return _fills.empty() ? nullptr : _fills.front(); }
    void setFill(const Ref<IFill>& fill) { setFills(std::vector(FACES, fill)); }
    Ref<IStroke> stroke() const { return _strokes.empty() ? nullptr : _strokes.front(); }
    void setStroke(const Ref<IStroke>& stroke) { setStrokes(std::vector(FACES, stroke)); }

    void invalidateStyles();
    bool isInvalidated() const override;

    Ref<IsoDisplayObject> clone() const override { return cloneAs<IsoPrimitive>(); }

protected:
    void init() override;
    bool setProperty(std::string_view name, const Value& value) override;
    void renderLogic(bool recursive) override;
    /// Answering false makes the render throw.
    virtual bool validateGeometry() { return true; }
    virtual void drawGeometry() {}

    template <class Kind>
    Ref<Kind> cloneAs() const {
        Ref<Kind> copy = makeOfSameSize<Kind>();
        copy->setFills(_fills);
        copy->setStrokes(_strokes);
        copy->setStyleType(_styleType);
        return copy;
    }

private:
    static constexpr std::size_t FACES = 6;

    void restyle();

    RenderStyleType _styleType = RenderStyleType::SOLID;
    Ref<IStroke> _profileStroke;
    std::vector<Ref<IFill>> _fills;
    std::vector<Ref<IStroke>> _strokes;
    bool _stylesInvalidated = false;
};

} // namespace tavrenn
