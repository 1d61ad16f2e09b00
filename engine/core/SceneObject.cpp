/*
 * Holds the object tree together: who owns an object, which scene it is in, and which components
 * it carries. An object is owned by its parent's child list, by its scene's root list, or, as the
 * root of a template, by whoever made it. OwnerList tells these cases apart from m_parent and
 * m_scene, so both fields must agree with the list that really holds the object. Methods that add
 * or move something update these links first and call Lifecycle last, since hooks may run there
 * and look at the tree.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/ComponentClassIndex.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The local scale that keeps each world axis as long as it was under a new parent. An axis the parent
// squashes to nothing keeps its world value, as no local value would be right either.
Vector3 KeptScale(Vector3 a_worldScale, const Transform& a_transform, const SceneObject* a_parent) {
    // Without a parent, local and world scale are the same.
    if (a_parent == nullptr) return a_worldScale;
    const Matrix4x4 parentMatrix = a_parent->GetTransform().LocalToWorldMatrix();
    const Quaternion localRotation = a_transform.LocalRotation();
    const auto keep = [&](float a_world, Vector3 a_axis) {
        // How long the parent makes one unit of the child's own axis. Under a parent scaled by 4
        // along x, an unrotated child of world scale 2 gets 2 / 4 = 0.5 on x. Turned 90 degrees
        // about z, its y axis lies along the parent's x and is the one divided by 4.
        const float stretch = parentMatrix.MultiplyVector(localRotation * a_axis).Magnitude();
        return stretch > 0.0f ? a_world / stretch : a_world;
    };
    return {keep(a_worldScale.x, Vector3::Right()), keep(a_worldScale.y, Vector3::Up()),
            keep(a_worldScale.z, Vector3::Forward())};
}

} // namespace

SceneObject::SceneObject(std::string a_name) : m_name(std::move(a_name)) {
    InstallTransform(std::make_unique<Transform>());
}

SceneObject::~SceneObject() {
    // Normally the destroy queue has already disabled everything; this covers a teardown that frees
    // objects without hooks, so that no step list or routine keeps a pointer into freed memory.
    if (m_scene == nullptr) return;
    Runtime& runtime = m_scene->GetRuntime();
    // Covers this object's own components; each child does the same in its own destructor when the
    // child list is freed. The runtime's step lists and scheduler must therefore outlive the
    // scene.
    for (const auto& component : m_components) {
        runtime.Steps().Remove(*component);
        runtime.Routines().StopAll(*component);
    }
}

void SceneObject::SetLayer(int a_layer) {
    if (!Layers::IsValid(a_layer))
        throw std::out_of_range("layer " + std::to_string(a_layer) + " of \"" + Path() + "\" is outside 0-31");
    m_layer = a_layer;
}

std::string SceneObject::Path() const {
    std::string path = m_name;
    // Walks up and prepends, so Button under Panel under Canvas gives "Canvas/Panel/Button", with
    // no leading slash.
    for (const SceneObject* object = m_parent; object != nullptr; object = object->m_parent)
        path = object->m_name + "/" + path;
    return path;
}

void SceneObject::SetActive(bool a_active) {
    // Setting the same value again does no refresh.
    if (m_activeSelf == a_active) return;
    m_activeSelf = a_active;
    Lifecycle::Refresh(*this);
}

SceneObject& SceneObject::GetChild(std::size_t a_index) const {
    if (a_index >= m_children.size())
        throw std::out_of_range("\"" + Path() + "\" has no child " + std::to_string(a_index));
    return *m_children[a_index];
}

SceneObject& SceneObject::CreateChild(std::string a_name) {
    return AdoptChild(std::make_unique<SceneObject>(std::move(a_name)));
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> a_child) {
    if (!a_child) throw std::invalid_argument("\"" + Path() + "\" cannot adopt a null object");
    SceneObject& child = *a_child;
    child.m_parent = this;
    child.EnterScene(m_scene);
    // A child given to a destroyed parent counts as destroyed too, and is marked before the
    // refresh below can treat it as live.
    if (IsDestroyed()) Lifecycle::MarkDestroyed(child);
    m_children.push_back(std::move(a_child));
    child.m_transform->OnParentChanged(WorldPositionStays::No);
    m_transform->OnChildrenChanged();
    Lifecycle::Refresh(child);
    return child;
}

bool SceneObject::SetParent(SceneObject* a_parent, WorldPositionStays a_keepWorld) {
    // Nothing changes in this case: the object keeps its place among its siblings and is not moved
    // to the end.
    if (a_parent == m_parent) return true;
    // The first reason that applies is the one logged. IsChildOf counts the object itself, so
    // making an object its own parent is refused as well.
    const char* refusal = nullptr;
    if (IsDestroyed() || (a_parent != nullptr && a_parent->IsDestroyed()))
        refusal = "a destroyed object cannot be moved, nor take children";
    else if (a_parent != nullptr && a_parent->IsChildOf(*this))
        refusal = "an object cannot move into its own subtree";
    else if (a_parent != nullptr && a_parent->m_scene != m_scene)
        refusal = "an object cannot move between a scene and a template, or between scenes";
    else if (m_parent == nullptr && m_scene == nullptr)
        refusal = "a template root belongs to its maker; adopt it with AdoptChild instead";
    else if (a_parent == nullptr && m_scene == nullptr)
        refusal = "an object of a template needs a parent in that template";
    // Past this point the object has an owner to leave, and either the new parent or the scene to
    // take it, so neither DetachFromOwner nor OwnerList below yields null.
    if (refusal != nullptr) {
        Log::Error("SetParent of \"" + Path() + "\" refused: " + refusal);
        return false;
    }
    Transform& transform = *m_transform;
    // World values are read while the old parent is still linked; after the move they would be
    // worked out from the new one.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    SceneObject* const oldParent = m_parent;
    // OwnerList follows m_parent, so the order matters: detach from the old list, change the
    // parent, then append to the new list. Until the append, this local is the sole owner of the
    // object.
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    m_parent = a_parent;
    OwnerList()->push_back(std::move(self));
    if (a_keepWorld == WorldPositionStays::Yes) {
        // Rotation comes before scale because KeptScale reads the local rotation that this call
        // sets.
        transform.SetRotation(rotation);
        transform.SetLocalScale(KeptScale(scale, transform, a_parent));
        transform.SetPosition(position);
    }
    transform.OnParentChanged(a_keepWorld);
    if (oldParent != nullptr) oldParent->m_transform->OnChildrenChanged();
    if (a_parent != nullptr) a_parent->m_transform->OnChildrenChanged();
    // The new parent may differ from the old one in whether it is active, so the subtree's state
    // is worked out again.
    Lifecycle::Refresh(*this);
    return true;
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = *OwnerList();
    for (std::size_t index = 0; index < siblings.size(); ++index)
        if (siblings[index].get() == this) return index;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t a_index) {
    std::vector<std::unique_ptr<SceneObject>>* siblings = OwnerList();
    // The root of a template is in no list and has no order to change.
    if (siblings == nullptr) return;
    const std::size_t from = SiblingIndex();
    // An index past the end means the last place. The list holds at least this object, so the
    // subtraction cannot wrap.
    const std::size_t to = std::min(a_index, siblings->size() - 1);
    // Rotating just the span between the two places keeps the others in order. Moving A from 0 to
    // 2 in A B C D gives B C A D; moving D from 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(siblings->begin() + static_cast<std::ptrdiff_t>(from),
                    siblings->begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings->begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(siblings->begin() + static_cast<std::ptrdiff_t>(to),
                    siblings->begin() + static_cast<std::ptrdiff_t>(from),
                    siblings->begin() + static_cast<std::ptrdiff_t>(from) + 1);
    if (from != to && m_parent != nullptr) m_parent->m_transform->OnChildrenChanged();
}

bool SceneObject::IsChildOf(const SceneObject& a_ancestor) const {
    // Starts at the object itself, so an object counts as its own child here.
    for (const SceneObject* object = this; object != nullptr; object = object->m_parent)
        if (object == &a_ancestor) return true;
    return false;
}

SceneObject* SceneObject::FindChild(std::string_view a_name) const {
    // The first live match wins when names repeat. Destroyed children are skipped, so a
    // replacement of the same name is found while the old one still waits to be freed. Inactive
    // children do match.
    for (const auto& child : m_children)
        if (!child->IsDestroyed() && child->m_name == a_name) return child.get();
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view a_path) const {
    if (a_path.empty()) return nullptr;
    const SceneObject* object = this;
    // For "Panel/Button" the first turn finds Panel and cuts the path to "Button"; the second
    // finds no slash, looks up the whole rest and stops. A missing step leaves null and ends the
    // loop. There is no going back: with two children named Panel, only the first live one is
    // searched.
    while (object != nullptr) {
        const std::size_t slash = a_path.find('/');
        object = object->FindChild(a_path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        a_path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(object);
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> a_component) {
    if (!a_component) throw std::invalid_argument("\"" + Path() + "\" cannot attach a null component");
    Component& component = *a_component;
    component.m_object = this;
    // typeid on a reference gives the class of the actual object, not Component.
    component.m_classIndex = ComponentClassIndex::Of(typeid(component));
    // As with children, something attached to a destroyed object reads as destroyed from the
    // start.
    if (IsDestroyed()) component.m_lifetime.End();
    m_components.push_back(std::move(a_component));
    Lifecycle::Sync(component);
    return component;
}

std::vector<std::unique_ptr<SceneObject>>* SceneObject::OwnerList() const {
    // The parent is asked first: a child inside a scene has both fields set, and only an object
    // without a parent is among the roots.
    if (m_parent != nullptr) return &m_parent->m_children;
    if (m_scene != nullptr) return &m_scene->m_roots;
    return nullptr;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    std::vector<std::unique_ptr<SceneObject>>* owner = OwnerList();
    if (owner == nullptr) return nullptr;
    const auto slot =
        std::find_if(owner->begin(), owner->end(), [this](const auto& a_object) { return a_object.get() == this; });
    // Moved out before the erase, which would otherwise destroy the object. The parent and scene
    // fields are left as they were, so the caller has to set them to match the new owner.
    std::unique_ptr<SceneObject> self = std::move(*slot);
    owner->erase(slot);
    return self;
}

void SceneObject::EnterScene(Scene* a_scene) {
    m_scene = a_scene;
    // A whole tree shares one scene pointer; SetParent compares it and the destructor reaches the
    // runtime through it.
    for (const auto& child : m_children)
        child->EnterScene(a_scene);
}

void SceneObject::InstallTransform(std::unique_ptr<Transform> a_transform) {
    // Ended before the assignment below frees the old transform, so that whatever watches its
    // lifetime sees it as gone.
    if (m_transform) m_transform->m_lifetime.End();
    a_transform->m_object = this;
    const Transform& installed = *a_transform;
    a_transform->m_classIndex = ComponentClassIndex::Of(typeid(installed));
    if (IsDestroyed()) a_transform->m_lifetime.End();
    m_transform = std::move(a_transform);
}

void SceneObject::RemoveComponent(const Component& a_component) {
    // Frees the component, so the reference passed in is dead afterwards. No Lifecycle call is
    // made here.
    std::erase_if(m_components, [&a_component](const auto& a_owned) { return a_owned.get() == &a_component; });
}

} // namespace engine
