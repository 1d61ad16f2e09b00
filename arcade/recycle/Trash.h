#pragma once

#include "arcade/recycle/TrashType.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Sequence.h"

namespace arcade {

// One look of a kind of rubbish: the mesh template and how much bigger than 1 the piece shows it.
struct TrashTypeModel {
    engine::TemplateRef m_model{};
    float scale{};
};

// A piece of rubbish floating in the Recycle game: its kind and the mesh it wears, made anew each time the
// pooled piece comes out. The mesh is named after the kind, so the screen shows "Glass" or "Paper", and it
// pops in to twice its size and settles in 0.2 s.
//
//   trash.Initialize(TrashType::Glass, glassLooks[1]);
//
// Main thread only.
class Trash final : public engine::CopyableComponent<Trash> {
public:
    static constexpr float GROW_SECONDS = 0.1f;

    Trash() = default;
    Trash(const Trash& a_other) : CopyableComponent(a_other) {}

    void Initialize(TrashType a_type, const TrashTypeModel& a_model);

    [[nodiscard]] TrashType Type() const noexcept { return m_type; }
    // The mesh worn now; null before the first Initialize or for a look without a template.
    [[nodiscard]] engine::SceneObject* CurrentTrashMesh() const noexcept { return m_currentTrashMesh.Get(); }

private:
    engine::Ref<engine::SceneObject> m_currentTrashMesh{};
    TrashType m_type{TrashType::None};
    engine::tween::Sequence m_growing{};
    engine::Lifetime m_lifetime;
};

} // namespace arcade

namespace engine {

// In a template, a look is {"m_model": template path, "scale": number}.
template <> struct FieldKind<arcade::TrashTypeModel> {
    static void Read(const Json& a_json, arcade::TrashTypeModel& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
};

} // namespace engine
