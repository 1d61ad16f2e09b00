#pragma once
// Per-renderer overrides of material properties, which leave the shared material untouched: a
// renderer draws with its materials' properties, each replaced by the block's where it has one.
//
//   engine::MaterialPropertyBlock block;
//   renderer.GetPropertyBlock(block);
//   block.SetFloat("_DissolveIntensity", value);
//   renderer.SetPropertyBlock(block);                                // the renderer keeps a copy
//
// A plain copyable value (see MaterialProperties); main thread only.

#include "engine/render/MaterialProperties.h"

namespace engine {

class MaterialPropertyBlock : public MaterialProperties {};

} // namespace engine
