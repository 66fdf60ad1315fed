#include "platform/core/Scope.h"

#include <stdexcept>

namespace tavrenn {
namespace {

Scope* currentScope = nullptr;

} // namespace

Scope::Scope() {
    if (currentScope) {
        throw std::logic_error("An application scope exists already");
    }
    currentScope = this;
}

Scope::~Scope() {
    reset();
    currentScope = nullptr;
}

void Scope::reset() {
    // A destructor may ask for an instance that has gone; that one is made again and goes next.
    while (!_entries.empty()) {
        const Entry last = std::move(_entries.back());
        _entries.pop_back();
        *last.slot = nullptr;
    }
}

void Scope::own(void*& slot, Ref<void> instance) {
    if (!currentScope) {
        throw std::logic_error("A single instance was asked for outside an application scope");
    }
    slot = instance.get();
    currentScope->_entries.push_back({&slot, std::move(instance)});
}

} // namespace tavrenn
