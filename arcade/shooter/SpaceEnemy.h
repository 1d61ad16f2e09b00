#pragma once

#include <string_view>

#include "arcade/shooter/ISpaceEnemy.h"
#include "arcade/shooter/SpaceEnemyModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/reactive/Listener.h"

namespace arcade {

// What every kind of Shooter enemy shows alike: its life bar and colour, its scale, its visibility
// reports and its flight to the phone. T is the enemy's model.
//
//   MinorSpaceEnemy& enemy = Pooling::GetFromPool(m_minorEnemyPool, *m_minorEnemyBase);
//   if (!enemy.HasModel()) enemy.Construct(std::make_shared<MinorSpaceEnemyModel>(camera, robot, heal));
//   enemy.TypedModel().Initialize(start, target, SpaceEnemyType::Flash);
//
// Constructed once per pooled object; the model is initialised again on every reuse. Inactive means
// free in the pool. Main thread only.
template <typename T> class SpaceEnemy : public frame::ZVKViewPart<T>, public ISpaceEnemy {
public:
    using State = SpaceEnemyModel::SpaceEnemyState;
    static constexpr std::string_view HIT{"Hit"};
    static constexpr std::string_view COLOR_PROPERTY{"_Color"};
    // Close enough to the phone to have reached it: a position read back through the screen's transforms
    // is off by rounding, far more than the vectors' own tolerance, so exact arrival is never seen.
    static constexpr float ARRIVAL_DISTANCE = 0.01f;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_animator", &SpaceEnemy::m_animator),
                                       Field("m_meshRenderer", &SpaceEnemy::m_meshRenderer),
                                       Field("m_barGreen", &SpaceEnemy::m_barGreen));
    }

    // ISpaceEnemy
    [[nodiscard]] SpaceEnemyModel& Model() const override { return frame::ZVKViewPart<T>::Model(); }
    [[nodiscard]] engine::Transform& Transform() const override { return this->GetTransform(); }
    [[nodiscard]] engine::SceneObject& SceneObject() const override { return this->Object(); }
    void Animator_EnterIdle() override { Model().Animator_EnterIdle(); }
    [[nodiscard]] float ReturnIndexDistance() const override;

    [[nodiscard]] T& TypedModel() const { return frame::ZVKViewPart<T>::Model(); }
    using frame::ZVKViewPart<T>::HasModel;

    // Out of play: no marker, no longer configured, and the view told.
    void MarkAsDestroyed();
    // Back to the pool.
    void Disable() { this->Object().SetActive(false); }
    void DetermineIfVisible();

protected:
    SpaceEnemy() = default;
    SpaceEnemy(const SpaceEnemy& a_other)
        : frame::ZVKViewPart<T>(a_other), m_animator(a_other.m_animator), m_meshRenderer(a_other.m_meshRenderer),
          m_barGreen(a_other.m_barGreen) {}

    void OnConstruct() override;
    void OnFrame() override;
    virtual void OnStateChange(State a_state) = 0;
    virtual void MovementToTarget() = 0;
    // The kind's own part of the frame step, after the flight.
    virtual void KindUpdate() {}

    [[nodiscard]] engine::Animator* EnemyAnimator() const noexcept { return m_animator.Get(); }
    [[nodiscard]] engine::Renderer* MeshRenderer() const noexcept { return m_meshRenderer.Get(); }
    void SetMaterialColor(engine::Color a_color) const;

private:
    void OnConfigurationSet(bool a_set);
    void OnLifeChanged(float a_life);
    void OnDamaged();
    void OnScale(engine::Vector3 a_scale) { this->GetTransform().SetLocalScale(a_scale); }
    void OnState(State a_state) { OnStateChange(a_state); }

    engine::Ref<engine::Animator> m_animator{};
    engine::Ref<engine::Renderer> m_meshRenderer{};
    engine::Ref<engine::ui::Image> m_barGreen{};
    engine::Color m_baseColorEnemy{engine::Color::White()};
};

// The life bar's fill and the colour of an enemy at a_life of a_totalLife: a lost fraction f gives a bar
// of 1 − f and a colour f of the way from the base colour to red.
struct SpaceEnemyLifeLook {
    float m_fill{};
    engine::Color m_color{};
};
[[nodiscard]] SpaceEnemyLifeLook LifeLookOf(float a_life, float a_totalLife, engine::Color a_baseColor);

template <typename T> float SpaceEnemy<T>::ReturnIndexDistance() const {
    const SpaceEnemyModel& model = Model();
    const engine::Vector3 path = model.Target() - model.StartPosition();
    const float length = path.SqrMagnitude();
    if (length <= 0.0f) return 0.0f;
    return engine::Vector3::Dot(this->GetTransform().Position() - model.StartPosition(), path) / length;
}

template <typename T> void SpaceEnemy<T>::MarkAsDestroyed() {
    SpaceEnemyModel& model = Model();
    model.RaiseChangeVisible(EnemyVisibility::Inactive);
    model.ConfigurationSet().SetValue(false);
    model.RaiseEnemyDestroyed();
}

template <typename T> void SpaceEnemy<T>::DetermineIfVisible() {
    SpaceEnemyModel& model = Model();
    switch (model.State().Value()) {
    case State::Walking:
    case State::GettingHit: {
        const engine::Renderer* renderer = m_meshRenderer.Get();
        const engine::Camera* camera = model.ArCamera();
        const bool seen = renderer != nullptr && camera != nullptr && renderer->IsVisibleFrom(*camera);
        model.RaiseChangeVisible(seen ? EnemyVisibility::OnCamera : EnemyVisibility::OutsideCamera);
        return;
    }
    case State::Appearing:
    case State::Exploding:
        model.RaiseChangeVisible(EnemyVisibility::Inactive);
        return;
    }
    throw std::out_of_range("SpaceEnemy: no enemy state " + std::to_string(static_cast<int>(model.State().Value())));
}

template <typename T> void SpaceEnemy<T>::OnConstruct() {
    if (engine::Renderer* renderer = m_meshRenderer.Get())
        if (const auto material = renderer->GetMaterial()) m_baseColorEnemy = material->GetColor(COLOR_PROPERTY);
    SpaceEnemyModel& model = Model();
    auto& disposables = this->Disposables();
    disposables.Add(
        model.ConfigurationSet().Subscribe(
            frame::Listener<bool>::template Bind<&SpaceEnemy::OnConfigurationSet>(*this)),
        model.ActualLife().Subscribe(frame::Listener<float>::template Bind<&SpaceEnemy::OnLifeChanged>(*this)));
    model.OnEnemyDamaged().Add(engine::Delegate<>::template Bind<&SpaceEnemy::OnDamaged>(*this));
    disposables.Add(
        model.Scale().Subscribe(frame::Listener<engine::Vector3>::template Bind<&SpaceEnemy::OnScale>(*this),
                                frame::NotifyOnSubscribe::Yes),
        model.State().Subscribe(frame::Listener<State>::template Bind<&SpaceEnemy::OnState>(*this)));
}

template <typename T> void SpaceEnemy<T>::OnFrame() {
    if (!HasModel()) return;
    DetermineIfVisible();
    SpaceEnemyModel& model = Model();
    if (model.ConfigurationSet().Value() && model.State().Value() == State::Walking) {
        MovementToTarget();
        if ((this->GetTransform().Position() - model.Target()).SqrMagnitude() <= ARRIVAL_DISTANCE * ARRIVAL_DISTANCE) {
            model.PlayerHit();
            MarkAsDestroyed();
            Disable();
            return;
        }
    }
    KindUpdate();
}

template <typename T> void SpaceEnemy<T>::OnConfigurationSet(bool a_set) {
    if (!a_set) return;
    this->GetTransform().SetPosition(Model().StartPosition());
    SetMaterialColor(engine::Color::White());
    DetermineIfVisible();
}

template <typename T> void SpaceEnemy<T>::OnLifeChanged(float a_life) {
    const SpaceEnemyLifeLook look = LifeLookOf(a_life, Model().TotalLife(), m_baseColorEnemy);
    if (engine::ui::Image* bar = m_barGreen.Get()) bar->SetFillAmount(look.m_fill);
    SetMaterialColor(look.m_color);
}

template <typename T> void SpaceEnemy<T>::OnDamaged() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(HIT, true);
}

template <typename T> void SpaceEnemy<T>::SetMaterialColor(engine::Color a_color) const {
    if (engine::Renderer* renderer = m_meshRenderer.Get())
        if (const auto material = renderer->GetMaterial()) material->SetColor(COLOR_PROPERTY, a_color);
}

} // namespace arcade
