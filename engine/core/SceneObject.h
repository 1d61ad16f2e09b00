#pragma once
// A node of the scene: a name, an active flag, a layer, a transform, an ordered list of owned children
// and owned components.
//
//   SceneObject& panel = scene.CreateObject("Panel");
//   auto& label = panel.CreateChild("Title").AddComponent<Label>();
//   Label* found = panel.GetComponentInChildren<Label>(IncludeInactive::Yes);
//
// Ownership: a scene owns its root objects, an object owns its children and components; refer to an
// object from anywhere else with `Ref<SceneObject>`. An object built outside a scene (a template) is
// owned by whoever made it and receives no hooks; instantiating it or adopting it into a scene object
// brings it to life. Lookups skip objects and components whose Destroy was called. Main thread only.
//
// Activation: SetActive(true) enables parent first, component by component in order (OnCreate where it
// has not run, then OnEnable); SetActive(false) disables children first, each object's components in
// order. A hook that changes the tree during these walks is safe: every component is brought to the state
// the tree has when the walk reaches it.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

enum class IncludeInactive { No, Yes };

class SceneObject {
public:
    explicit SceneObject(std::string a_name = "New Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Identity.
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    [[nodiscard]] const std::string& Tag() const noexcept { return m_tag; }
    void SetTag(std::string a_tag) { m_tag = std::move(a_tag); }
    [[nodiscard]] bool CompareTag(std::string_view a_tag) const noexcept { return m_tag == a_tag; }
    [[nodiscard]] int Layer() const noexcept { return m_layer; }
    // Throws std::out_of_range outside 0–31.
    void SetLayer(int a_layer);
    // The names from the root down, joined by '/': "Canvas/Panel/Title".
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] const Lifetime& GetLifetime() const noexcept { return m_lifetime; }
    // True from the Destroy call on (on this object or one above it).
    [[nodiscard]] bool IsDestroyed() const noexcept { return !m_lifetime.IsAlive(); }
    // Null for a template.
    [[nodiscard]] Scene* GetScene() const noexcept { return m_scene; }

    // The transform, made with the object.
    [[nodiscard]] Transform& GetTransform() const noexcept { return *m_transform; }
    // Swaps the transform for a derived type (a RectTransform for UI), keeping the local pose. Handles to
    // the old transform read null afterwards, so do it while building the object.
    template <typename T> T& ReplaceTransform() {
        static_assert(std::is_base_of_v<Transform, T>, "ReplaceTransform takes a Transform type");
        auto replacement = std::make_unique<T>();
        replacement->CopyLocalPose(*m_transform);
        T& installed = *replacement;
        InstallTransform(std::move(replacement));
        static_cast<Transform&>(installed).OnParentChanged(WorldPositionStays::Yes);
        return installed;
    }

    // Activation.
    void SetActive(bool a_active);
    [[nodiscard]] bool ActiveSelf() const noexcept { return m_activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const noexcept { return m_activeInHierarchy; }

    // The tree.
    [[nodiscard]] SceneObject* Parent() const noexcept { return m_parent; }
    [[nodiscard]] std::size_t ChildCount() const noexcept { return m_children.size(); }
    // Throws std::out_of_range for an index past the last child.
    [[nodiscard]] SceneObject& GetChild(std::size_t a_index) const;
    SceneObject& CreateChild(std::string a_name);
    // Takes a detached tree (a template or a copy) as the last child.
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> a_child);
    // Moves this object under another object of the same scene or tree, or to the scene's roots with
    // null; with WorldPositionStays::Yes the world pose is kept, otherwise the local one. A move into its
    // own subtree, out of a template root, between scenes, or of or into a destroyed object is refused
    // with an error in the log and returns false.
    bool SetParent(SceneObject* a_parent, WorldPositionStays a_keepWorld = WorldPositionStays::Yes);
    [[nodiscard]] std::size_t SiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(std::size_t a_index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
    [[nodiscard]] bool IsChildOf(const SceneObject& a_ancestor) const;
    // A direct child by name, inactive ones included.
    [[nodiscard]] SceneObject* FindChild(std::string_view a_name) const;
    // A descendant by a path of child names, "Panel/Buttons/Play"; inactive ones included.
    [[nodiscard]] SceneObject* Find(std::string_view a_path) const;

    // Components.
    template <typename T, typename... Args> T& AddComponent(Args&&... a_args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        static_assert(!std::is_base_of_v<Transform, T>, "an object has one transform; use ReplaceTransform");
        auto component = std::make_unique<T>(std::forward<Args>(a_args)...);
        StepHookProbe::Stamp<T>(static_cast<Component&>(*component));
        T& added = *component;
        AttachComponent(std::move(component));
        return added;
    }
    // Attaches a detached component (a Clone, or one built by a loader).
    Component& AttachComponent(std::unique_ptr<Component> a_component);

    // The transform counts as the first component, as lookups of Transform types expect.
    template <typename T> [[nodiscard]] T* GetComponent() const {
        if constexpr (MayBeTransform<T>())
            if (T* match = Match<T>(*m_transform)) return match;
        if constexpr (!std::is_base_of_v<Transform, T>)
            for (const auto& component : m_components)
                if (T* match = Match<T>(*component)) return match;
        return nullptr;
    }

    template <typename T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    template <typename T> void AppendComponents(std::vector<T*>& a_found) const {
        if constexpr (MayBeTransform<T>())
            if (T* match = Match<T>(*m_transform)) a_found.push_back(match);
        if constexpr (!std::is_base_of_v<Transform, T>)
            for (const auto& component : m_components)
                if (T* match = Match<T>(*component)) a_found.push_back(match);
    }

    // Depth first in child order, this object first; with IncludeInactive::No only active objects count.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(IncludeInactive a_inactive = IncludeInactive::No) const {
        T* found = nullptr;
        VisitDepthFirst(a_inactive, [&found](const SceneObject& a_object) {
            found = a_object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(IncludeInactive a_inactive = IncludeInactive::No) const {
        std::vector<T*> found;
        VisitDepthFirst(a_inactive, [&found](const SceneObject& a_object) {
            a_object.AppendComponents(found);
            return true;
        });
        return found;
    }

    // This object, then each parent up to the root.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(IncludeInactive a_inactive = IncludeInactive::No) const {
        for (const SceneObject* object = this; object != nullptr; object = object->m_parent) {
            if (a_inactive == IncludeInactive::No && !object->m_activeInHierarchy) continue;
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    // The components other than the transform, in the order they were added.
    [[nodiscard]] std::size_t ComponentCount() const noexcept { return m_components.size(); }
    [[nodiscard]] Component& GetComponentAt(std::size_t a_index) const { return *m_components.at(a_index); }

    // Visits this object and its descendants depth first in child order while the visitor returns true;
    // with IncludeInactive::No inactive objects and their subtrees are skipped, destroyed ones always are.
    // The visitor must not change the tree. Returns false when the visitor stopped the walk.
    template <typename Visitor> bool VisitDepthFirst(IncludeInactive a_inactive, Visitor&& a_visitor) const {
        if (IsDestroyed() || (a_inactive == IncludeInactive::No && !m_activeInHierarchy)) return true;
        if (!a_visitor(*this)) return false;
        for (const auto& child : m_children)
            if (!child->VisitDepthFirst(a_inactive, a_visitor)) return false;
        return true;
    }

private:
    friend class CloneContext;
    friend class DestroyQueue;
    friend class Lifecycle;
    friend class Scene;

    template <typename T> static constexpr bool MayBeTransform() {
        return std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>;
    }

    template <typename T> static T* Match(Component& a_component) {
        if (a_component.IsDestroyed()) return nullptr;
        return ComponentCast<T>(a_component);
    }

    // The owning slot: the parent's children or the scene's roots.
    [[nodiscard]] std::vector<std::unique_ptr<SceneObject>>* OwnerList() const;
    [[nodiscard]] std::unique_ptr<SceneObject> DetachFromOwner();
    void EnterScene(Scene* a_scene);
    void RemoveComponent(const Component& a_component);
    void InstallTransform(std::unique_ptr<Transform> a_transform);

    std::string m_name;
    std::string m_tag{"Untagged"};
    int m_layer{};
    bool m_activeSelf{true};
    bool m_activeInHierarchy{true};
    bool m_destroyQueued{};
    SceneObject* m_parent{};
    Scene* m_scene{};
    std::vector<std::unique_ptr<SceneObject>> m_children{};
    std::unique_ptr<Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components{};
    Lifetime m_lifetime;
};

} // namespace engine
