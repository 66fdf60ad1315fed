#pragma once

#include "engine/iso/entities/IsoStaticEntity.h"

namespace tavrenn {

/// What an obstacle reads from the record of a placed object.
class IPlayerAsset {
public:
    virtual ~IPlayerAsset() = default;

    virtual std::string baseCacheKey() const = 0;
    virtual GridPoint cell() const = 0;
    virtual Direction facing() const = 0;
    virtual void setFacing(Direction facing) = 0;
};

/// A plain obstacle that can be walked over but not built on, shown as its record says.
class IsoGarbage : public IsoStaticEntity {
public:
    static constexpr char DELIMITER = '_';

    explicit IsoGarbage(Ref<IPlayerAsset> model) : _model(std::move(model)) {}

    bool isBuildable() const override { return false; }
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
