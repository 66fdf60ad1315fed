/*
 * Counts the live objects of each thread and gives new ones their first owner.
 */
#include "platform/core/Object.h"

namespace tavrenn {
namespace {

thread_local std::size_t liveObjects = 0;

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

Ref<Object> ObjectFactory::adopt(Object* object) {
    // Creating this first owner is what makes shared_from_this work by the time init runs.
    return Ref<Object>(object);
}

} // namespace tavrenn
