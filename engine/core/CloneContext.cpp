/*
 * Copying takes two passes: CopyObject recursively builds the new tree and records each original
 * beside its copy, then CopyTree walks the recorded components and remaps their references. One
 * pass would not do, since a reference may point at an object further on in the tree that has no
 * copy yet. The maps hold plain pointers while the returned tree is owned by the caller, so what
 * CopyOf gives back is usable only while that tree lives.
 */
#include "engine/core/CloneContext.h"

#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"

namespace engine {

std::unique_ptr<SceneObject> CloneContext::CopyTree(const SceneObject& a_original) {
    if (a_original.IsDestroyed())
        throw std::invalid_argument("\"" + a_original.Path() + "\" was destroyed and cannot be copied");
    // A context can be used again: the pairs of the previous tree are dropped here, so CopyOf
    // answers for one tree at a time.
    m_objects.clear();
    m_components.clear();
    m_copiedInOrder.clear();
    std::unique_ptr<SceneObject> copy = CopyObject(a_original);
    Lifecycle::Refresh(*copy);
    for (Component* copied : m_copiedInOrder) {
        // Registered reference fields first, so that a component's own override sees them remapped.
        if (const ComponentType* type = ComponentRegistry::Find(typeid(*copied))) type->RemapReferences(*copied, *this);
        copied->RemapReferences(*this);
    }
    return copy;
}

std::unique_ptr<SceneObject> CloneContext::CopyObject(const SceneObject& a_original) {
    auto copy = std::make_unique<SceneObject>(a_original.m_name);
    copy->m_tag = a_original.m_tag;
    copy->m_layer = a_original.m_layer;
    copy->m_activeSelf = a_original.m_activeSelf;
    m_objects.emplace(&a_original, copy.get());
    std::unique_ptr<Component> transform = a_original.m_transform->Clone();
    m_components.emplace(a_original.m_transform.get(), transform.get());
    m_copiedInOrder.push_back(transform.get());
    // Clone returns a Component, and the cast relies on a transform cloning to a transform.
    // Ownership moves without moving the object, so the pointers recorded above stay good.
    copy->InstallTransform(std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())));
    for (const auto& component : a_original.m_components) {
        // What is skipped gets no map entry, so CopyOf returns null for it.
        if (component->IsDestroyed()) continue;
        std::unique_ptr<Component> copied = component->Clone();
        m_components.emplace(component.get(), copied.get());
        m_copiedInOrder.push_back(copied.get());
        copy->AttachComponent(std::move(copied));
    }
    for (const auto& child : a_original.m_children) {
        if (child->IsDestroyed()) continue;
        std::unique_ptr<SceneObject> copiedChild = CopyObject(*child);
        // Only children are given a parent here; the root copy is left without one.
        copiedChild->m_parent = copy.get();
        copy->m_children.push_back(std::move(copiedChild));
    }
    return copy;
}

SceneObject* CloneContext::CopyOf(const SceneObject* a_original) const {
    const auto found = m_objects.find(a_original);
    return found != m_objects.end() ? found->second : nullptr;
}

Component* CloneContext::CopyOf(const Component* a_original) const {
    const auto found = m_components.find(a_original);
    return found != m_components.end() ? found->second : nullptr;
}

} // namespace engine
