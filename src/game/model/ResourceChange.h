#pragma once

#include "rules/Economy.h"

#include <vector>

namespace tavrenn {

using rules::Resource;

struct ResourceAmount {
    Resource prop;
    int num;

    bool operator==(const ResourceAmount&) const = default;
};

/// Signed deltas, a cost being negative, or new totals: `{{Resource::Coin, -500}}`.
using ResourceChange = std::vector<ResourceAmount>;

} // namespace tavrenn
