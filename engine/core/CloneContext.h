#pragma once
// Deep copies of object trees for Instantiate, and the map from each original to its copy.
//
//   void RemapReferences(const CloneContext& a_context) override { a_context.Remap(m_target); }
//   CloneContext context;  auto& copy = runtime.Instantiate(prefab, nullptr, &context);
//   Button* copied = context.CopyOf(&prefabButton);
//
// A copy repeats names, active flags, layers, tags and components (through Component::Clone) in the same
// order, skipping what has been destroyed. Once the whole tree is copied, each copied component's
// registered reference fields (ComponentRegistry) are remapped and then its RemapReferences runs, so a
// Ref to something inside the original tree points at its copy; a Ref to something outside the tree
// stays as it was. The copy is detached: no hook runs until it joins a scene.
// Main thread only.

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class CloneContext {
public:
    CloneContext() = default;
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    // A detached copy of a_original and its subtree, references remapped. Throws std::invalid_argument for
    // a destroyed original.
    [[nodiscard]] std::unique_ptr<SceneObject> CopyTree(const SceneObject& a_original);

    // The copy of an original of the last copied tree, or null when it was not part of it.
    [[nodiscard]] SceneObject* CopyOf(const SceneObject* a_original) const;
    [[nodiscard]] Component* CopyOf(const Component* a_original) const;
    template <typename T>
    requires std::is_base_of_v<Component, T>
    [[nodiscard]] T* CopyOf(const T* a_original) const {
        return static_cast<T*>(CopyOf(static_cast<const Component*>(a_original)));
    }

    // Points a_ref at the copy of its target when the target is part of the copied tree.
    template <typename T> void Remap(Ref<T>& a_ref) const {
        const T* target = a_ref.Get();
        if (target == nullptr) return;
        if (T* copy = CopyOf(target)) a_ref = Ref<T>(*copy);
    }

private:
    std::unique_ptr<SceneObject> CopyObject(const SceneObject& a_original);

    std::unordered_map<const SceneObject*, SceneObject*> m_objects{};
    std::unordered_map<const Component*, Component*> m_components{};
    // Tree order, so that RemapReferences runs in a stable order.
    std::vector<Component*> m_copiedInOrder{};
};

} // namespace engine
