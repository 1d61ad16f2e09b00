#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color32.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/VertexHelper.h"

namespace frame {

// A left-to-right colour gradient over a UI graphic's mesh: every vertex takes the colour between
// leftColor and rightColor at its place between the mesh's leftmost and rightmost x.
//
//   auto& gradient = banner.AddComponent<HorizontalUIGradient>();
//   gradient.leftColor = {255, 0, 0, 255};
//   gradient.ModifyMesh(mesh);                 // run by whoever builds the banner's mesh
//
// A mesh with no width (all vertices on one x) takes leftColor throughout. Main thread only.
class HorizontalUIGradient : public engine::CopyableComponent<HorizontalUIGradient, engine::ui::BaseMeshEffect> {
public:
    void ModifyMesh(engine::ui::VertexHelper& a_mesh) override;

    engine::Color32 leftColor{0, 0, 0, 255};
    engine::Color32 rightColor{255, 255, 255, 255};

private:
    // Reused between builds so that a rebuild does not allocate once it has grown to the mesh.
    std::vector<engine::ui::UIVertex> m_stream;
};

} // namespace frame
