#pragma once

#include "platform/core/SerialNumber.h"

namespace tavrenn {

/// The next number, from 1, of a sequence that each class of model has to itself.
template <class Model>
int nextLocalId() {
    return SerialNumber<Model>::next() + 1;
}

} // namespace tavrenn
