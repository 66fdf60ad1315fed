#pragma once

namespace tavrenn {

/// Something that holds listeners, tweens or display children, and can be told to let go of them.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    /// Not destruction: memory goes when the last owner does. Calling it twice is harmless.
    virtual void dispose() = 0;
};

} // namespace tavrenn
