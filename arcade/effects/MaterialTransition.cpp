/*
 * Puts the first material on the renderer, then recomputes the blend every frame from game time
 * alone, so no progress is stored and skipped frames cause no drift.
 */
#include "arcade/effects/MaterialTransition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace arcade {

void MaterialTransition::OnFirstRun() {
    engine::Renderer* renderer = Object().GetComponent<engine::Renderer>();
    rend = renderer;
    if (renderer != nullptr && material1) renderer->SetSharedMaterial(material1);
}

void MaterialTransition::OnFrame() {
    engine::Renderer* renderer = rend.Get();
    if (renderer == nullptr || !material1 || !material2 || duration <= 0.0f) return;
    // The guard above keeps duration from being zero here. With duration 2 and time 3, PingPong
    // gives 1 and the blend is 0.5, on the way back.
    const float blend = engine::Mathf::PingPong(engine::Time::TimeSinceStart(), duration) / duration;
    renderer->GetMaterial()->Lerp(*material1, *material2, blend);
}

} // namespace arcade
