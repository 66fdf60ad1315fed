#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace tavrenn {

/// An owning reference: parent to child, manager to managed, pending work to its target.
template <class T>
using Ref = std::shared_ptr<T>;

/// Every other stored reference. Test it where it is used: `if (auto view = _view.lock())`.
template <class T>
using Weak = std::weak_ptr<T>;

/// The base of everything with identity. Objects are shared and made by `make<T>(...)`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many objects exist, for finding growth that the leak checker cannot see.
    static std::size_t liveCount();

protected:
    Object();

    /// The second half of construction. Constructors only store values; here virtual calls reach
    /// the most derived class and the object may hand out references to itself.
    virtual void init() {}

private:
    friend struct ObjectFactory;
};

/// The steps of `make`, apart so that a single instance can be registered between them.
struct ObjectFactory {
    static Ref<Object> adopt(Object* object);
    static void init(Object& object) { object.init(); }
};

/// Constructs an object and then runs its `init()`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Ref<T> ref(ObjectFactory::adopt(object), object);
    ObjectFactory::init(*object);
    return ref;
}

/// An owning reference to an object, typically `this`; null gives null.
template <class T>
Ref<T> refOf(T* object) {
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

/// A weak reference to an object, typically `this`; null gives an expired one.
template <class T>
Weak<T> weakOf(T* object) {
    return refOf(object);
}

/// The object as a `T`, or null when it is something else.
template <class T, class From>
Ref<T> as(const Ref<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

} // namespace tavrenn
