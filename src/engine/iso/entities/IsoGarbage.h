#pragma once

#include "engine/iso/entities/IPlayerAsset.h"
#include "engine/iso/entities/IsoStaticEntity.h"

namespace tavrenn {

/// A plain obstacle that can be walked over but not built on, shown as its record says.
class IsoGarbage : public IsoStaticEntity {
public:
    static constexpr char DELIMITER = '_';

    explicit IsoGarbage(Ref<IPlayerAsset> model) : _model(std::move(model)) {}

    bool isBuildable() const override { return false; }
    Direction direction() const override { return parseDirection(_model->direction()); }
    /// Also turns the record, and shows the picture of that direction.
    void setDirection(Direction direction) override;
    Xml toXML() const override;
    std::string assetURL() const override;

protected:
    void init() override;

private:
    void takeLookFromModel();

    Ref<IPlayerAsset> _model;
};

} // namespace tavrenn
