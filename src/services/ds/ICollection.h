#pragma once

#include <cstddef>

namespace tavrenn {

/// What the download queue, the caches and the sound groups have in common.
class ICollection {
public:
    virtual ~ICollection() = default;

    virtual std::size_t size() const = 0;
    virtual void clear() = 0;

    bool isEmpty() const { return size() == 0; }
};

} // namespace tavrenn
