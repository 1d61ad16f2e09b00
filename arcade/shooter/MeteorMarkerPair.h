#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Camera;
namespace ui {
class CanvasScaler;
}
} // namespace engine

namespace arcade {

class ISpaceEnemy;
class MeteorMarker;

// One Shooter enemy with its off-screen marker: each frame the marker sits at the screen's edge nearest
// the enemy, sized and coloured by how far the enemy has come, its arrow pointing at it; past 85 % of
// the path it raises the proximity alarm once and flickers until terminated.
//
//   MeteorMarkerPair pair{enemy, marker};
//   pair.OnProximityAlarm().Add(engine::Delegate<>::Bind<&ShooterView::PlayAlarm>(view));
//   pair.UpdatePosition(scaleCurve, colorGradient, camera, scaler);     // every frame
//   pair.Terminate();                                                   // the enemy left the game
//
// The curve and the gradient are read at the enemy's progress (0 at the spawn point, 1 at the phone).
// The pair holds its marker from its making until Terminate. Main thread only; the enemy outlives the pair.
class MeteorMarkerPair {
public:
    static constexpr float PERCENT_TO_ALERT = 0.85f;
    static constexpr float SIZE = 256.0f;
    static constexpr float ARROW_GAP = 3.0f;
    static constexpr float EDGE_GAP = 7.0f;
    static constexpr float FLICKER_SECONDS = 0.2f;

    using ScaleCurve = std::function<float(float)>;
    using ColorGradient = std::function<engine::Color(float)>;

    MeteorMarkerPair(ISpaceEnemy& a_enemy, MeteorMarker& a_marker);
    ~MeteorMarkerPair();
    MeteorMarkerPair(const MeteorMarkerPair&) = delete;
    MeteorMarkerPair& operator=(const MeteorMarkerPair&) = delete;

    [[nodiscard]] engine::EventSink<> OnProximityAlarm() { return m_onProximityAlarm.Sink(); }
    // Only while the marker is enabled.
    void UpdatePosition(const ScaleCurve& a_scaleCurve, const ColorGradient& a_colorGradient,
                        const engine::Camera& a_camera, const engine::ui::CanvasScaler& a_scaler);
    // Stops the flicker, which shows the image again, hides the marker and lets it go.
    void Terminate();

    [[nodiscard]] ISpaceEnemy& Enemy() const noexcept { return m_enemy; }
    // Null once the marker is gone with the screen.
    [[nodiscard]] MeteorMarker* Marker() const noexcept { return m_marker.Get(); }
    [[nodiscard]] bool AlarmActivated() const noexcept { return m_alarmActivated; }

private:
    void StartFlicker(MeteorMarker& a_marker);
    void StopFlicker();

    engine::Event<> m_onProximityAlarm{};
    ISpaceEnemy& m_enemy;
    engine::Ref<MeteorMarker> m_marker{};
    bool m_alarmActivated{};
    engine::tween::Sequence m_flickerSequence{};
};

} // namespace arcade
