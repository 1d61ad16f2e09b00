#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "frame/reactive/IDisposable.h"
#include "tapgame/frame/IInteractuable.h"
#include "tapgame/frame/Interactuable.h"

namespace frame {
class ZVKCompositeDisposable;
}

namespace tapgame {

// A hittable object of a game: registered in the game's list from its creation until its owner's
// disposables are disposed, with its collider's object and all that object's descendants on the hittable
// layer.
//
//   InteractuableObject::Create(model.InteractuablesList(), [this](DamageType a_type) { return Hit(a_type); },
//                               collider, Disposables());
//
// Only the registered collider's transform is looked up; a hit on a descendant's own collider matches
// nothing. The hit function is the owner's: it must not outlive what it calls, which the owner ensures by
// disposing its disposables when it dies. Main thread only.
class InteractuableObject final : public IInteractuable,
                                  public frame::IDisposable,
                                  public std::enable_shared_from_this<InteractuableObject> {
public:
    using HitFunction = std::function<bool(DamageType)>;

    // Registers the new object and adds it to the owner's disposables.
    static std::shared_ptr<InteractuableObject> Create(const std::shared_ptr<InteractuableList>& a_list,
                                                       HitFunction a_onHit, engine::Collider& a_collider,
                                                       frame::ZVKCompositeDisposable& a_ownerDisposables);

    // IInteractuable.
    [[nodiscard]] engine::Collider* Collider() const override { return m_collider.Get(); }
    [[nodiscard]] engine::Transform* Transform() const override { return m_transform.Get(); }
    // False once disposed, or for an owner that gave no hit function.
    bool OnHit(DamageType a_damageType) override;

    // Unregisters the object; again does nothing.
    void Dispose() override;

    // Use Create; public only for make_shared.
    InteractuableObject(const std::shared_ptr<InteractuableList>& a_list, HitFunction a_onHit,
                        engine::Collider& a_collider);

private:
    std::weak_ptr<InteractuableList> m_interactuableList{};
    engine::Ref<engine::Transform> m_transform{};
    engine::Ref<engine::Collider> m_collider{};
    HitFunction m_onHit{};
};

} // namespace tapgame
