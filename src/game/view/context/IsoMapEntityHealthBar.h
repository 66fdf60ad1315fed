#pragma once

#include "platform/display/Sprite.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class IsoMapEntity;
class StandaloneProgressBar;

/// The small bar over a hurt building or troop: green down to half of its health, then red. It
/// belongs in the entity's own container, and is invisible until it is shown.
class IsoMapEntityHealthBar : public Sprite, public IDisposable {
public:
    static constexpr double BAR_HEIGHT = 10;

    explicit IsoMapEntityHealthBar(const Ref<IsoMapEntity>& entity) : _entity(entity) {}

    Ref<IsoMapEntity> isomapEntity() const { return _entity.lock(); }
    void setIsomapEntity(const Ref<IsoMapEntity>& entity) { _entity = entity; }

    double progress() const;
    void setProgress(double fraction);

    void show(double seconds = 0.3, double delay = 0);
    void hide(double seconds = 0.3, double delay = 0, bool disposeAfter = false);
    /// Leaves its parent.
    void dispose() override;

protected:
    void init() override;

private:
    Weak<IsoMapEntity> _entity;
    Ref<StandaloneProgressBar> _slideBar;
};

} // namespace tavrenn
