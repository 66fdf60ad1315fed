#pragma once

#include "platform/core/Scope.h"

namespace tavrenn {

/// Numbers the objects of one kind from 0, in the order in which they are made.
template <class Kind>
class SerialNumber {
public:
    static int next() { return single<SerialNumber>()._count++; }

private:
    int _count = 0;
};

} // namespace tavrenn
