#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "tapgame/frame/Interactuable.h"

namespace engine {
class Collider;
class Transform;
struct AudioClip;
} // namespace engine

namespace tapgame {

class IInteractuable;

// The aim and the strikes of a thrown boomerang. It aims at the hittable object closest to its line of
// flight and nearest in angle, leaving out the ones it already struck in this throw unless no other is
// left; entering an object gives it a Slash hit, and staying inside gives it up to four Regular hits
// a third of a second apart, after which the boomerang is bumped away. After 5 accepted Slash hits, or
// with nothing to aim at, it has no target and heads home.
//
//   auto model = std::make_shared<BoomerangModel>([this] { return GetInteractuables(); }, m_boomerangSound);
//   model->OnThrow(transform, velocity);
//   model->OnContactStart(transform, velocity, collider);   // the boomerang's trigger
//
// Objects are held weakly: one that leaves the game is dropped at the next step. Main thread only;
// identity type.
class BoomerangModel final : public frame::ZVKViewPartModel {
public:
    using Interactuables = std::function<const InteractuableList*()>;

    static constexpr float SECONDS_BETWEEN_STRIKES = 0.33333334f;
    static constexpr int MAX_IMPACTS = 5;

    // The strikes of one contact with one object.
    class BoomerangHit {
    public:
        static constexpr int MAX_STRIKES = 5;

        explicit BoomerangHit(std::weak_ptr<IInteractuable> a_interactuable)
            : Interactuable(std::move(a_interactuable)) {}

        void SetTime(float a_now);
        void StartColliding(float a_now);
        void EndColliding();
        [[nodiscard]] float LastHit() const;
        [[nodiscard]] bool CanHit() const noexcept { return m_hitTimeIndex < MAX_STRIKES; }
        [[nodiscard]] int Strikes() const noexcept { return m_hitTimeIndex; }

        std::weak_ptr<IInteractuable> Interactuable;

    private:
        std::array<float, MAX_STRIKES> m_hitTime{};
        int m_hitTimeIndex{};
    };

    BoomerangModel(Interactuables a_interactuables, std::shared_ptr<const engine::AudioClip> a_boomerangClip);

    void OnThrow(const engine::Transform& a_transform, engine::Vector3 a_velocity);
    void OnContactStart(const engine::Transform& a_transform, engine::Vector3 a_velocity,
                        const engine::Collider& a_collider);
    void OnContactContinue(const engine::Collider& a_collider);
    void OnContactEnd(const engine::Collider& a_collider);
    void SearchNextTarget(const engine::Transform& a_transform, engine::Vector3 a_velocity);
    // Drops a target that left the game or cannot be touched, and looks for another while impacts remain.
    void CanHitSomething(const engine::Transform& a_transform, engine::Vector3 a_velocity);

    // The entry into a hittable object, with the boomerang's transform and the object's collider.
    [[nodiscard]] engine::EventSink<const engine::Transform&, const engine::Collider&> OnHitTarget() {
        return m_onHitTarget.Sink();
    }
    // The boomerang has stayed too long inside one object.
    [[nodiscard]] engine::EventSink<> OnBumpSpeed() { return m_onBumpSpeed.Sink(); }

    [[nodiscard]] std::shared_ptr<IInteractuable> Target() const { return m_target.lock(); }
    [[nodiscard]] int Impacts() const noexcept { return m_impacts; }
    [[nodiscard]] const std::vector<BoomerangHit>& Impacted() const noexcept { return m_impacted; }
    [[nodiscard]] const std::shared_ptr<const engine::AudioClip>& BoomerangClip() const noexcept {
        return m_boomerangClip;
    }

private:
    [[nodiscard]] BoomerangHit* RecordOf(const engine::Collider& a_collider);
    [[nodiscard]] bool WasStruck(const IInteractuable& a_interactuable) const;

    Interactuables m_interactuables;
    std::shared_ptr<const engine::AudioClip> m_boomerangClip;
    std::weak_ptr<IInteractuable> m_target{};
    std::vector<BoomerangHit> m_impacted{};
    int m_impacts{};
    engine::Event<const engine::Transform&, const engine::Collider&> m_onHitTarget;
    engine::Event<> m_onBumpSpeed;
};

} // namespace tapgame
