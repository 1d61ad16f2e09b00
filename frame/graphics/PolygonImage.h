#pragma once

#include "engine/core/Component.h"
#include "engine/ui/BaseMeshEffect.h"

namespace frame {

// Draws a simple image with its sprite's own polygon instead of the quad: the sprite's vertices are
// placed inside the quad by their place in the sprite's bounds, with the sprite's UVs and triangles.
//
//   icon.AddComponent<PolygonImage>();   // beside an image whose sprite has a polygon outline
//
// Applies only to a simple image showing a sprite whose mesh is not a plain quad, on an incoming quad of
// four vertices; anything else is left as built. Main thread only.
class PolygonImage : public engine::CopyableComponent<PolygonImage, engine::ui::BaseMeshEffect> {
public:
    void ModifyMesh(engine::ui::VertexHelper& a_mesh) override;
};

} // namespace frame
