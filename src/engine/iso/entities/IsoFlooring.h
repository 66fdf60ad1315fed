#pragma once

#include "engine/iso/entities/IsoStaticEntity.h"

namespace tavrenn {

/// A floor tile of a tile set. Its key says whether it is ground or sky, and ends in its direction.
class IsoFlooring : public IsoStaticEntity {
public:
    static constexpr std::string_view GROUND = "Ground";
    static constexpr std::string_view SKY = "Sky";

    IsoFlooring(std::string cacheKey, std::string tileset)
        : IsoStaticEntity(std::move(cacheKey)), _tileset(std::move(tileset)) {}

    const std::string& tileset() const { return _tileset; }

    bool isBuildable() const override { return isType(GROUND); }
    bool isWalkable() const override { return isType(GROUND); }
    /// One of the four directions along the grid, or `NONE`.
    Direction direction() const override;
    Xml toXML() const override;
    std::string assetURL() const override;

protected:
    std::string xmlName() const override { return "Flooring"; }

private:
    std::string _tileset;
};

} // namespace tavrenn
