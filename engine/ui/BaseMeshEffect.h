#pragma once
// The base of UI mesh effects: a component beside a graphic that changes the graphic's mesh each time
// the mesh is built (gradients, polygon outlines).
//
//   class Tint : public CopyableComponent<Tint, BaseMeshEffect> {
//       void ModifyMesh(VertexHelper& a_mesh) override { ... recolour the vertices ... }
//   };
//
// Whoever builds the graphic's mesh calls ModifyMesh with it; an effect that is not IsActive() leaves
// the mesh alone. Main thread only.

#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class VertexHelper;

class BaseMeshEffect : public UiBehaviour {
public:
    virtual void ModifyMesh(VertexHelper& a_mesh) = 0;

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;
};

} // namespace engine::ui
