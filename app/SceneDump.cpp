/*
 * Turns a scene into text by walking its object tree depth first, so that a parent's line comes
 * right before those of its children. Lines starts the walk at the roots, AddObject appends one
 * line and recurses, and Describe words a single component with the help of the table that
 * AddDescriber fills. A destroyed object is skipped with its whole subtree, while an inactive one
 * is still listed and marked.
 */
#include "app/SceneDump.h"

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace app {
namespace {

// A function-local static is built on first use, so a describer registered during static
// initialisation finds the map ready whatever the order of the source files.
std::map<std::type_index, SceneDump::ErasedDescriber>& Describers() {
    static std::map<std::type_index, SceneDump::ErasedDescriber> s_describers;
    return s_describers;
}

std::string Describe(const engine::Component& a_component) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find(typeid(a_component));
    std::string text = type != nullptr ? type->Name() : engine::TypeName(typeid(a_component));
    // The lookup goes by the exact dynamic type, so a subclass of a described component does not
    // inherit its describer. The static_cast in DescriberRegistration relies on this exact match.
    if (const auto describer = Describers().find(std::type_index(typeid(a_component))); describer != Describers().end())
        text.append(" ").append(describer->second(a_component));
    if (!a_component.IsEnabled()) text += " (disabled)";
    return text;
}

void AddObject(const engine::SceneObject& a_object, std::size_t a_depth, std::vector<std::string>& a_lines) {
    std::string line(a_depth * 2, ' ');
    line += a_object.Name();
    if (!a_object.ActiveSelf()) line += " (inactive)";
    std::vector<std::string> parts;
    // Read from a named reference: clang warns of a call inside typeid.
    const engine::Transform& transform = a_object.GetTransform();
    if (typeid(transform) != typeid(engine::Transform)) parts.push_back(Describe(transform));
    for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
        const engine::Component& component = a_object.GetComponentAt(index);
        if (!component.IsDestroyed()) parts.push_back(Describe(component));
    }
    if (!parts.empty()) {
        line += " [";
        for (std::size_t index = 0; index < parts.size(); ++index)
            line += (index == 0 ? "" : ", ") + parts[index];
        line += "]";
    }
    a_lines.push_back(std::move(line));
    for (std::size_t index = 0; index < a_object.ChildCount(); ++index) {
        const engine::SceneObject& child = a_object.GetChild(index);
        if (!child.IsDestroyed()) AddObject(child, a_depth + 1, a_lines);
    }
}

} // namespace

void SceneDump::AddDescriber(const std::type_info& a_type, ErasedDescriber a_describer) {
    // A second describer for the same type replaces the first.
    Describers().insert_or_assign(std::type_index(a_type), std::move(a_describer));
}

std::vector<std::string> SceneDump::Lines(const engine::Scene& a_scene) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < a_scene.RootCount(); ++index) {
        const engine::SceneObject& root = a_scene.GetRoot(index);
        if (!root.IsDestroyed()) AddObject(root, 0, lines);
    }
    return lines;
}

} // namespace app
