#pragma once

#include <string>

namespace tavrenn {

/// What the engine reads from the record of a placed object.
class IPlayerAsset {
public:
    virtual ~IPlayerAsset() = default;

    virtual const std::string& base_cache_key() const = 0;
    virtual int gridX() const = 0;
    virtual int gridY() const = 0;
    /// The name of its facing, such as "SE".
    virtual const std::string& direction() const = 0;
    virtual void setDirection(const std::string& direction) = 0;
};

} // namespace tavrenn
