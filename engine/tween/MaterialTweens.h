#pragma once
// Tween shortcuts on material properties: a colour (all channels or its alpha only) and a float, by property
// name, on a material shared by pointer.
//
//   tween::ChangeColor(tweens, wall, TournamentColors[state], 0.4f, "_Color2");
//   tween::Fade(tweens, renderer.GetMaterial(), 0.0f, 0.3f);                  // the "_Color" alpha
//   tween::ChangeFloat(tweens, dissolve, "_DissolveIntensity", 1.0f, 0.75f);
//
// Main thread only. The target key is the material's address (KillTarget(material.get())). The tween holds
// the material weakly: once nobody else keeps it, the tween is killed without touching it or running its
// callbacks. An absent property reads as the zero value, as the material reads it.

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenEngine.h"

namespace engine::tween {

Tween ChangeColor(TweenEngine& a_engine, const std::shared_ptr<Material>& a_material, Color a_end, float a_duration,
                  std::string_view a_property = Material::kColorProperty);
Tween Fade(TweenEngine& a_engine, const std::shared_ptr<Material>& a_material, float a_alpha, float a_duration,
           std::string_view a_property = Material::kColorProperty);
Tween ChangeFloat(TweenEngine& a_engine, const std::shared_ptr<Material>& a_material, std::string_view a_property,
                  float a_end, float a_duration);

} // namespace engine::tween
