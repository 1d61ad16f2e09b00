#pragma once
// A loaded scene: its name and its root objects, and scene-wide finds.
//
//   Scene& scene = runtime.ActiveScene();
//   SceneObject& controller = scene.CreateObject("ApplicationController");
//   auto* camera = scene.FindObjectOfType<Camera>();
//
// The scene owns its roots; the runtime owns the scene and tears it down, with OnDisable and OnDestroy
// for every object, when another scene loads or the runtime ends. Finds walk the roots in order, depth
// first, skipping destroyed objects, and inactive ones unless asked. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Runtime;

class Scene {
public:
    Scene(Runtime& a_runtime, std::string a_name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] Runtime& GetRuntime() const noexcept { return m_runtime; }

    // Roots.
    SceneObject& CreateObject(std::string a_name);
    // Takes a detached tree (a template copy) as the last root; its hooks run now.
    SceneObject& AdoptRoot(std::unique_ptr<SceneObject> a_root);
    // Takes the children of a detached container (a scene template's copy) as the last roots, in order,
    // and drops the container; their hooks run now, root by root.
    void AdoptChildrenAsRoots(std::unique_ptr<SceneObject> a_container);
    [[nodiscard]] std::size_t RootCount() const noexcept { return m_roots.size(); }
    [[nodiscard]] SceneObject& GetRoot(std::size_t a_index) const { return *m_roots.at(a_index); }

    // Finds. A name with a '/' is a path from a root ("Canvas/Panel"); a leading '/' is allowed.
    [[nodiscard]] SceneObject* FindObject(std::string_view a_nameOrPath,
                                          IncludeInactive a_inactive = IncludeInactive::No) const;

    template <typename T> [[nodiscard]] T* FindObjectOfType(IncludeInactive a_inactive = IncludeInactive::No) const {
        for (const auto& root : m_roots)
            if (T* found = root->GetComponentInChildren<T>(a_inactive)) return found;
        return nullptr;
    }

    template <typename T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(IncludeInactive a_inactive = IncludeInactive::No) const {
        std::vector<T*> found;
        for (const auto& root : m_roots) {
            std::vector<T*> more = root->GetComponentsInChildren<T>(a_inactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

private:
    friend class Runtime;
    friend class SceneObject;

    // Destroys every object now, hooks included; the runtime's teardown of this scene.
    void DestroyAll();

    Runtime& m_runtime;
    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_roots{};
};

} // namespace engine
