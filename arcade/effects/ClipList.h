#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"

namespace arcade {

// A set of interchangeable clips of the arcade games' sound collections: each time the sound plays, one
// of them is drawn at random.
using ClipList = std::vector<engine::AssetRef<engine::AudioClip>>;

// One clip of the list drawn from the app's shared generator; null for an empty list, so that a template
// that leaves a set empty stays silent instead of failing. Main thread only.
[[nodiscard]] std::shared_ptr<engine::AudioClip> RandomClip(const ClipList& a_clips);

} // namespace arcade
