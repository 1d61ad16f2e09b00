#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace arcade {

// Swings the renderer of its object from one material to the other and back, every 2 × duration seconds
// of game time: material1 at 0, material2 at duration, material1 again at twice it.
//
//   "components": [{"type": "Renderer"},
//                  {"type": "MaterialTransition", "fields": {"material1": "Materials/Glow", "material2":
//                  "Materials/Dim"}}]
//
// Only the values both materials hold are blended, on the renderer's own copy. An object without a
// renderer is left alone. Main thread only.
class MaterialTransition final : public engine::CopyableComponent<MaterialTransition> {
public:
    static constexpr float DEFAULT_DURATION{2.0f};

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("material1", &MaterialTransition::material1),
                                       Field("material2", &MaterialTransition::material2),
                                       Field("duration", &MaterialTransition::duration));
    }

    void SetMaterials(std::shared_ptr<engine::Material> a_first, std::shared_ptr<engine::Material> a_second) {
        material1 = std::move(a_first);
        material2 = std::move(a_second);
    }
    void SetDuration(float a_duration) noexcept { duration = a_duration; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    std::shared_ptr<engine::Material> material1{};
    std::shared_ptr<engine::Material> material2{};
    float duration{DEFAULT_DURATION};
    engine::Ref<engine::Renderer> rend;
};

} // namespace arcade
