#pragma once
// A template: a detached object tree with its components and their serialised fields, which
// Instantiate copies into the scene. Screens, pop-ups and object templates are such trees.
//
//   std::shared_ptr<const Template> home = Resources::Load("Presentation/Views/HomeUIView");
//   SceneObject& screen = Instantiate(*home, canvas);          // "HomeUIView(Clone)", hooks in order
//   Template made("Tests/Row", std::make_unique<SceneObject>("Row"));   // a tree built in code
//
// The tree belongs to the template and never joins a scene, so it receives no hooks; Instantiate makes
// a deep copy through CloneContext, names its root after the template plus "(Clone)", remaps the
// copy's references to the copied objects and runs the hooks through the core (OnCreate and OnEnable
// parent first, when the parent is active). Templates are immutable once made and shared by whoever
// loaded them (Resources caches them). Main thread only.

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

class Template {
public:
    // a_root must be a detached tree (no scene, no parent); throws std::invalid_argument otherwise.
    Template(std::string a_path, std::unique_ptr<SceneObject> a_root);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The resource path it was loaded from ("" for a tree made in code without one).
    [[nodiscard]] const std::string& Path() const noexcept { return m_path; }
    // The root's name, which the copies carry with "(Clone)".
    [[nodiscard]] const std::string& Name() const noexcept { return m_root->Name(); }
    [[nodiscard]] const SceneObject& Root() const noexcept { return *m_root; }

private:
    std::string m_path;
    std::unique_ptr<SceneObject> m_root;
};

// Copies the template under a_parent, or as a root of the current runtime's active scene when it is null.
SceneObject& Instantiate(const Template& a_template, SceneObject* a_parent = nullptr);

} // namespace engine
