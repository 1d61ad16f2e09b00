/*
 * Dresses a pooled piece of rubbish in a fresh mesh and reads its looks from template JSON.
 * Initialize drops the previous mesh, hangs a new one under the piece at a random tilt and starts
 * the growing sequence.
 */
#include "arcade/recycle/Trash.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace arcade {

void Trash::Initialize(TrashType a_type, const TrashTypeModel& a_model) {
    m_type = a_type;
    // Stopped before the mesh goes, because the sequence scales that mesh's transform.
    m_growing.Kill();
    if (m_currentTrashMesh) engine::Destroy(*m_currentTrashMesh);
    m_currentTrashMesh = nullptr;
    // A look without a template leaves the piece with its new kind but no mesh.
    if (!a_model.m_model) return;
    engine::SceneObject& mesh = engine::Instantiate(a_model.m_model, &Object());
    mesh.SetName(TrashTypeName(a_type));
    m_currentTrashMesh = mesh;
    engine::Random& random = engine::Random::Shared();
    const auto tiltX = static_cast<float>(random.Range(-20, 20));
    const auto tiltY = static_cast<float>(random.Range(-20, 20));
    const auto spin = static_cast<float>(random.Range(-360, 360));
    engine::Transform& transform = mesh.GetTransform();
    transform.SetRotation(engine::Quaternion::Euler(tiltX, tiltY, spin));
    // The look's scale is added to 1: 0.5 gives a full size of 1.5, so the mesh grows from 0 to 3
    // and settles at 1.5.
    const float full = 1.0f + a_model.scale;
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    m_growing = tweens.NewSequence()
                    .Append(engine::tween::Scale(tweens, transform, 2.0f * full, GROW_SECONDS))
                    .Append(engine::tween::Scale(tweens, transform, full, GROW_SECONDS))
                    .SetLiveness(m_lifetime.Token());
}

} // namespace arcade

namespace engine {

void FieldKind<arcade::TrashTypeModel>::Read(const Json& a_json, arcade::TrashTypeModel& a_value,
                                             const JsonPath& a_path, FieldReadContext& a_context) {
    if (a_json.is_null()) {
        a_value = {};
        return;
    }
    if (!a_json.is_object()) detail::ThrowFieldError(a_path, "a trash look is an object of m_model and scale");
    // Filled apart and moved over at the end, so a field error thrown midway leaves a_value
    // untouched. An absent key keeps its default, which for scale is 0 and shows the mesh at size
    // 1.
    arcade::TrashTypeModel look;
    if (const auto model = a_json.find("m_model"); model != a_json.end())
        FieldKind<TemplateRef>::Read(*model, look.m_model, a_path.Member("m_model"), a_context);
    if (const auto scale = a_json.find("scale"); scale != a_json.end())
        FieldKind<float>::Read(*scale, look.scale, a_path.Member("scale"), a_context);
    a_value = std::move(look);
}

} // namespace engine
