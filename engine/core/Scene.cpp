/*
 * Keeps the list of root objects that a scene owns, finds objects in it by name or path, and
 * empties it at teardown. Each root comes in through AdoptRoot, which links the tree to the scene
 * before any hook runs. DestroyAll sends the roots through the runtime's destroy queue so that
 * their hooks run, then frees what is left.
 */
#include "engine/core/Scene.h"

#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(Runtime& a_runtime, std::string a_name) : m_runtime(a_runtime), m_name(std::move(a_name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string a_name) {
    return AdoptRoot(std::make_unique<SceneObject>(std::move(a_name)));
}

SceneObject& Scene::AdoptRoot(std::unique_ptr<SceneObject> a_root) {
    if (!a_root) throw std::invalid_argument("scene \"" + m_name + "\" cannot adopt a null object");
    SceneObject& root = *a_root;
    root.m_parent = nullptr;
    root.EnterScene(this);
    m_roots.push_back(std::move(a_root));
    root.GetTransform().OnParentChanged(WorldPositionStays::No);
    // Last, because hooks run here and may look for the object, its scene or its siblings.
    Lifecycle::Refresh(root);
    return root;
}

void Scene::AdoptChildrenAsRoots(std::unique_ptr<SceneObject> a_container) {
    if (!a_container)
        throw std::invalid_argument("scene \"" + m_name + "\" cannot adopt the children of a null object");
    std::vector<std::unique_ptr<SceneObject>> children = std::move(a_container->m_children);
    a_container->m_children.clear();
    // One at a time: while the hooks of the first child run, the later ones are not in the scene
    // yet.
    for (auto& child : children)
        AdoptRoot(std::move(child));
}

SceneObject* Scene::FindObject(std::string_view a_nameOrPath, IncludeInactive a_inactive) const {
    if (a_nameOrPath.starts_with('/')) a_nameOrPath.remove_prefix(1);
    // "/Canvas/Panel" becomes "Canvas/Panel", a path from the root Canvas. "/Canvas" becomes a
    // plain name, which matches at any depth.
    const std::size_t slash = a_nameOrPath.find('/');
    const bool isPath = slash != std::string_view::npos;
    for (const auto& root : m_roots) {
        const SceneObject* found = nullptr;
        if (isPath) {
            // A path that fails under one root is tried under the next root of the same name.
            if (root->IsDestroyed() || root->Name() != a_nameOrPath.substr(0, slash)) continue;
            found = root->Find(a_nameOrPath.substr(slash + 1));
            if (found != nullptr && a_inactive == IncludeInactive::No && !found->ActiveInHierarchy()) found = nullptr;
        } else {
            root->VisitDepthFirst(a_inactive, [&](const SceneObject& a_object) {
                if (a_object.Name() == a_nameOrPath) found = &a_object;
                return found == nullptr;
            });
        }
        if (found != nullptr) return const_cast<SceneObject*>(found);
    }
    return nullptr;
}

void Scene::DestroyAll() {
    // A teardown hook may build new roots; they go in the next round. Whatever a hook keeps building past
    // the last round is freed without hooks rather than looping forever.
    constexpr int MAX_ROUNDS = 8;
    for (int round = 0; round < MAX_ROUNDS && !m_roots.empty(); ++round) {
        // All roots are requested before any is processed, so they already read as destroyed when
        // the first teardown hook runs.
        for (std::size_t index = 0; index < m_roots.size(); ++index)
            m_runtime.Destroys().Request(*m_roots[index]);
        m_runtime.Destroys().ProcessPending();
    }
    m_roots.clear();
}

} // namespace engine
