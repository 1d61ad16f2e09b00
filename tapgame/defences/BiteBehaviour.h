#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tapgame/defences/DefenseLink.h"
#include "tapgame/pimbo/PimboBehaviour.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
} // namespace engine

namespace tapgame {

class BitePet;
class DefenseBite;

// What a bite puts on the screen; each may be missing (its bundle did not arrive), which leaves it out.
struct BiteBlocks {
    std::shared_ptr<const engine::Template> m_screenBlock{};
    std::shared_ptr<const engine::Template> m_canvasBlock{};
    std::shared_ptr<const engine::Template> m_slobber{};
};

enum class BiteState : int { Sprint = 0, Biting = 1, UnHooked = 2 };

// Sends its character's pet at the player: it sprints to its target before the camera, bites onto the
// screen (blocking the view and, through its defence, the power-ups) until the player has shaken the
// phone on 61 frames, then runs home, faster and faster, and leaves the stack.
//
// Main thread only; identity type.
class BiteBehaviour final : public PimboBehaviour {
public:
    static constexpr float SPRINT_SOUND_DELAY = 0.5f;
    static constexpr float BITE_SOUND_DELAY = 1.0f;
    // The accelerometer's sampling and the width of its low-pass filter, in seconds.
    static constexpr float ACCELEROMETER_UPDATE_INTERVAL = 1.0f / 60.0f;
    static constexpr float LOW_PASS_KERNEL_WIDTH_IN_SECONDS = 1.0f;
    // A jolt of at least this many g against the slow trend is a shake.
    static constexpr float SHAKE_DETECTION_THRESHOLD = 2.0f;
    // Shakes after which the hint hides; seconds the hint stays hidden while the phone is held still.
    static constexpr int HIDE_HINT_SHAKES = 13;
    static constexpr float HINT_RETURN_SECONDS = 5.0f;
    // How fast the way home speeds up, in units per second every second.
    static constexpr float HOME_ACCELERATION = 0.5f;

    // a_hint is the activation's shared hint, or null.
    BiteBehaviour(DefenseLink<DefenseBite> a_defenseBite, BiteBlocks a_blocks, engine::SceneObject* a_hint);
    ~BiteBehaviour() override;

    void OnAdd() override;
    void NonInterrumptingUpdate() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    void OnPimboDestroyed() override;

    // Set by the defence every frame.
    void SetTarget(engine::Vector3 a_target) noexcept { m_target = a_target; }

    [[nodiscard]] BiteState State() const noexcept { return m_biteState; }
    [[nodiscard]] int ShakeValue() const noexcept { return m_shakeValue; }
    [[nodiscard]] engine::Vector3 Target() const noexcept { return m_target; }
    // The pet it moves; null when its character wore none or it is gone.
    [[nodiscard]] engine::Transform* Pet() const noexcept { return m_pet.Get(); }
    [[nodiscard]] engine::SceneObject* ScreenBlock() const noexcept { return m_screenBlock.Get(); }
    [[nodiscard]] engine::SceneObject* CanvasBlock() const noexcept { return m_canvasBlock.Get(); }

private:
    void Sprint();
    void StartBiting();
    void Biting();
    [[nodiscard]] bool IsShakeFrame();
    void UnHook();
    void RunHome();
    // Out of the stack and out of the defence's bites.
    void End();
    void DestroyBlocks();
    void ShowHint(bool a_shown) const;
    [[nodiscard]] float Slowdown() const;

    DefenseLink<DefenseBite> m_defenseBite;
    BiteBlocks m_blocks;
    engine::Ref<engine::SceneObject> m_infoShakeToUnHook{};
    engine::Ref<engine::SceneObject> m_screenBlock{};
    engine::Ref<engine::SceneObject> m_canvasBlock{};
    engine::Ref<engine::SceneObject> m_slobber{};
    BiteState m_biteState{BiteState::Sprint};
    engine::Ref<engine::Transform> m_pet{};
    engine::Ref<BitePet> m_bitePet{};
    engine::Ref<engine::Transform> m_petAnchor{};
    engine::Vector3 m_target{};
    float m_soundDelay{};
    float m_addedSpeed{};
    int m_shakeValue{};
    float m_shakeDetectionThreshold{SHAKE_DETECTION_THRESHOLD};
    float m_lowPassFilterFactor{ACCELEROMETER_UPDATE_INTERVAL / LOW_PASS_KERNEL_WIDTH_IN_SECONDS};
    engine::Vector3 m_lowPassValue{};
    float m_nonShakingTime{};
    bool m_ended{};
};

} // namespace tapgame
