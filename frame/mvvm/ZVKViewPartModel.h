#pragma once

#include "engine/core/Lifetime.h"
#include "frame/reactive/ZVKCompositeDisposable.h"

namespace frame {

// The base of every screen-part model, with the part model's own subscriptions.
//
//   class BuyLivesViewpartModel : public ZVKViewPartModel {
//   protected:
//       void UniqueDisposing() override { m_livesTimer.Kill(); }
//   };
//
// Shared between whoever made it (often a screen model) and the part that shows it; the part disposes it
// when its object is destroyed. A listener bound to it is skipped once it is gone. Main thread only;
// identity type.
class ZVKViewPartModel {
public:
    ZVKViewPartModel() = default;
    virtual ~ZVKViewPartModel() = default;
    ZVKViewPartModel(const ZVKViewPartModel&) = delete;
    ZVKViewPartModel& operator=(const ZVKViewPartModel&) = delete;

    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

    // The subscriptions in the order they were added, then UniqueDisposing.
    void Dispose();

protected:
    virtual void UniqueDisposing() {}
    [[nodiscard]] ZVKCompositeDisposable& Disposables() noexcept { return m_disposables; }

private:
    ZVKCompositeDisposable m_disposables;
    engine::Lifetime m_lifetime;
};

} // namespace frame
