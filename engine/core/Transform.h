#pragma once
// An object's place in the world: local position, rotation and scale relative to its parent, and the
// world pose, directions and matrices derived from them.
//
//   Transform& pimbo = object.GetTransform();
//   pimbo.SetLocalPosition({0.0f, 1.0f, 6.0f});  pimbo.LookAt(camera.GetTransform());
//   const Vector3 hit = pimbo.TransformPoint({0.0f, 0.5f, 0.0f});   // local → world
//
// Every scene object owns exactly one Transform, made with it; a UI object swaps it for a derived type
// (RectTransform) with SceneObject::ReplaceTransform before anyone refers to it. The tree itself lives in
// SceneObject; the Transform's parent and children are those of its object. World values are computed
// from the parent chain when asked. A Transform is a component for lookups and Refs, but it gets no
// hooks and cannot be destroyed on its own. Main thread only.

#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { Self, World };
enum class WorldPositionStays { No, Yes };

class Transform : public CopyableComponent<Transform> {
public:
    Transform() = default;

    // Local pose.
    [[nodiscard]] Vector3 LocalPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(Vector3 a_position) { m_localPosition = a_position; }
    [[nodiscard]] Quaternion LocalRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(Quaternion a_rotation) { m_localRotation = a_rotation.Normalized(); }
    [[nodiscard]] Vector3 LocalScale() const noexcept { return m_localScale; }
    void SetLocalScale(Vector3 a_scale) { m_localScale = a_scale; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 a_angles) { SetLocalRotation(Quaternion::Euler(a_angles)); }

    // World pose.
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 a_position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion a_rotation);
    void SetPositionAndRotation(Vector3 a_position, Quaternion a_rotation);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 a_angles) { SetRotation(Quaternion::Euler(a_angles)); }
    // The world scale as far as a scale vector can say it; exact without skew from rotated parents.
    [[nodiscard]] Vector3 LossyScale() const;

    // Directions of the local axes in the world.
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Turns the object so that its forward axis points along a_forward (world up kept as up).
    void SetForward(Vector3 a_forward) { SetRotation(Quaternion::LookRotation(a_forward)); }

    // Matrices.
    [[nodiscard]] Matrix4x4 LocalMatrix() const {
        return Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    }
    [[nodiscard]] Matrix4x4 LocalToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Converting between this object's space and the world. Points take position, rotation and scale;
    // directions only rotation; vectors rotation and scale.
    [[nodiscard]] Vector3 TransformPoint(Vector3 a_point) const {
        return LocalToWorldMatrix().MultiplyPoint3x4(a_point);
    }
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 a_point) const {
        return WorldToLocalMatrix().MultiplyPoint3x4(a_point);
    }
    [[nodiscard]] Vector3 TransformDirection(Vector3 a_direction) const { return Rotation() * a_direction; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 a_direction) const;
    [[nodiscard]] Vector3 TransformVector(Vector3 a_vector) const {
        return LocalToWorldMatrix().MultiplyVector(a_vector);
    }
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 a_vector) const {
        return WorldToLocalMatrix().MultiplyVector(a_vector);
    }

    // Moving and turning.
    // Points the forward axis at a_target, with the up axis as near to a_up as it can be.
    void LookAt(Vector3 a_target, Vector3 a_up = Vector3::Up());
    void LookAt(const Transform& a_target, Vector3 a_up = Vector3::Up()) { LookAt(a_target.Position(), a_up); }
    // Euler angles in degrees about the local axes (Space::Self) or the world axes.
    void Rotate(Vector3 a_eulerAngles, Space a_space = Space::Self);
    void Rotate(Vector3 a_axis, float a_angle, Space a_space = Space::Self);
    // Moves along the local axes (rotation only, as directions do) or the world axes.
    void Translate(Vector3 a_translation, Space a_space = Space::Self);

    // The tree, seen from the transform.
    [[nodiscard]] Transform* Parent() const;
    // See SceneObject::SetParent; with WorldPositionStays::Yes the world pose is kept.
    bool SetParent(Transform* a_parent, WorldPositionStays a_keepWorld = WorldPositionStays::Yes);
    [[nodiscard]] Transform& Root() const;
    [[nodiscard]] std::size_t ChildCount() const;
    [[nodiscard]] Transform& GetChild(std::size_t a_index) const;
    [[nodiscard]] Transform* Find(std::string_view a_path) const;
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t a_index);
    [[nodiscard]] bool IsChildOf(const Transform& a_ancestor) const;

    // Takes the local pose of another transform; used when an object swaps its transform type.
    void CopyLocalPose(const Transform& a_other);

    // The local pose as templates give it: "localRotation" in Euler degrees [x, y, z] or as [x, y, z, w].
    static auto SerializedFields() {
        return json::FieldList(json::Field("localPosition", &Transform::m_localPosition),
                               json::Field("localRotation", &Transform::m_localRotation),
                               json::Field("localScale", &Transform::m_localScale));
    }

protected:
    // Tree hooks for transforms whose pose depends on their place in the tree (RectTransform places
    // itself in its parent's rectangle). OnParentChanged runs once the object sits under its new parent
    // (or among the roots), with WorldPositionStays::Yes when the world pose was kept and No when the
    // local pose was; OnChildrenChanged runs when a child is added, removed or moved in the order.
    virtual void OnParentChanged(WorldPositionStays /*a_kept*/) {}
    virtual void OnChildrenChanged() {}

private:
    friend class DestroyQueue;
    friend class Scene;
    friend class SceneObject;

    void Turn(Quaternion a_turn, Space a_space);

    Vector3 m_localPosition{};
    Quaternion m_localRotation{};
    Vector3 m_localScale{Vector3::One()};
};

} // namespace engine
