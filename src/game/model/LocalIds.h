#pragma once

#include "platform/core/Scope.h"

namespace tavrenn {

/// The next number, from 1, of a sequence that each class of model has to itself.
template <class Model>
int nextLocalId() {
    struct Counter {
        int last = 0;
    };
    return ++single<Counter>().last;
}

} // namespace tavrenn
