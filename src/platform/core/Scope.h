#pragma once

#include "platform/core/Object.h"

#include <type_traits>
#include <vector>

namespace tavrenn {

/// The pass-key of single instances: a constructor that takes one can be called only by `single`.
class SingleKey {
    SingleKey() = default;

    template <class T>
    friend T& single();
};

/// Owns the application's single instances and destroys them in reverse order of creation.
/// One exists at a time: `main` has one, and so has every test.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Destroys every single instance, leaving the scope as it was when new.
    void reset();

private:
    struct Entry {
        void** slot;
        Ref<void> instance;
    };

    template <class T>
    static inline void* slotOf = nullptr;

    static void own(void*& slot, Ref<void> instance);

    template <class T>
    friend T& single();

    std::vector<Entry> _entries;
};

/// The scope's one `T`, made on first use: with a `SingleKey` if it takes one, and with `init()`
/// if it is an `Object`. Classes wrap it: `static Foo& instance() { return single<Foo>(); }`.
template <class T>
T& single() {
    void*& slot = Scope::slotOf<T>;
    if (!slot) {
        T* instance = nullptr;
        if constexpr (std::is_constructible_v<T, SingleKey>) {
            instance = new T(SingleKey());
        } else {
            instance = new T();
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            Scope::own(slot, Ref<void>(ObjectFactory::adopt(instance), instance));
            ObjectFactory::init(*instance);
        } else {
            Scope::own(slot, Ref<T>(instance));
        }
    }
    return *static_cast<T*>(slot);
}

/// Where a lower layer finds the implementation of a narrow interface that it declared.
template <class Interface>
class Port {
public:
    /// Supplies the implementation, which the scope then owns.
    static void connect(Ref<Interface> implementation) {
        single<Port>()._implementation = std::move(implementation);
    }

    /// The implementation, or null while nothing is connected.
    static Interface* get() { return single<Port>()._implementation.get(); }

private:
    Ref<Interface> _implementation;
};

} // namespace tavrenn
