/*
 * Derives world poses from the stored local ones and turns world values back into local ones.
 * Nothing is cached: reads climb the parent chain recursively, so their cost grows with depth and
 * a moved parent shows at once. World setters solve for the local value that gives the wanted
 * result under the present parent, and tree queries go to the owning SceneObject.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 a_position) {
    const Transform* parent = Parent();
    // With an unrotated parent at (1, 0, 0) and scale 2, the world position (5, 0, 0) is stored as
    // (2, 0, 0).
    m_localPosition = parent != nullptr ? parent->InverseTransformPoint(a_position) : a_position;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion a_rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    // SetLocalRotation then normalises the result.
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * a_rotation : a_rotation);
}

void Transform::SetPositionAndRotation(Vector3 a_position, Quaternion a_rotation) {
    SetPosition(a_position);
    SetRotation(a_rotation);
}

Vector3 Transform::LossyScale() const {
    return LocalToWorldMatrix().LossyScale();
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    // The parent stands on the left so that a point goes through the local matrix first.
    return parent != nullptr ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::InverseTransformDirection(Vector3 a_direction) const {
    return Quaternion::Inverse(Rotation()) * a_direction;
}

void Transform::LookAt(Vector3 a_target, Vector3 a_up) {
    const Vector3 forward = a_target - Position();
    // Looking at one's own position has no direction; keep the current rotation.
    if (forward == Vector3::Zero()) return;
    SetRotation(Quaternion::LookRotation(forward, a_up));
}

void Transform::Rotate(Vector3 a_eulerAngles, Space a_space) {
    Turn(Quaternion::Euler(a_eulerAngles), a_space);
}

void Transform::Rotate(Vector3 a_axis, float a_angle, Space a_space) {
    Turn(Quaternion::AngleAxis(a_angle, a_axis), a_space);
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Turn(Quaternion a_turn, Space a_space) {
    if (a_space == Space::Self)
        SetLocalRotation(m_localRotation * a_turn);
    else
        SetRotation(a_turn * Rotation());
}

void Transform::Translate(Vector3 a_translation, Space a_space) {
    // TransformDirection ignores scale, so a step of (0, 0, 1) covers one world unit even on an
    // object scaled by 2.
    SetPosition(Position() + (a_space == Space::Self ? TransformDirection(a_translation) : a_translation));
}

Transform* Transform::Parent() const {
    // A transform not yet attached to an object counts as having no parent, so its world pose is
    // its local pose.
    const SceneObject* parent = HasObject() ? Object().Parent() : nullptr;
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

bool Transform::SetParent(Transform* a_parent, WorldPositionStays a_keepWorld) {
    return Object().SetParent(a_parent != nullptr ? &a_parent->Object() : nullptr, a_keepWorld);
}

// Returns this object's own transform when it has no parent.
Transform& Transform::Root() const {
    const SceneObject* object = &Object();
    while (object->Parent() != nullptr)
        object = object->Parent();
    return object->GetTransform();
}

std::size_t Transform::ChildCount() const {
    return Object().ChildCount();
}

Transform& Transform::GetChild(std::size_t a_index) const {
    return Object().GetChild(a_index).GetTransform();
}

Transform* Transform::Find(std::string_view a_path) const {
    SceneObject* found = Object().Find(a_path);
    return found != nullptr ? &found->GetTransform() : nullptr;
}

std::size_t Transform::SiblingIndex() const {
    return Object().SiblingIndex();
}

void Transform::SetSiblingIndex(std::size_t a_index) {
    Object().SetSiblingIndex(a_index);
}

bool Transform::IsChildOf(const Transform& a_ancestor) const {
    return Object().IsChildOf(a_ancestor.Object());
}

void Transform::CopyLocalPose(const Transform& a_other) {
    m_localPosition = a_other.m_localPosition;
    m_localRotation = a_other.m_localRotation;
    m_localScale = a_other.m_localScale;
}

} // namespace engine
