#pragma once
// The enabled components of one kind, in enable order: what Camera::AllCameras and
// Renderer::AllRenderers walk, so that no query searches the scene.
//
//   static engine::EnabledRegistry<Camera> s_cameras;
//   void Camera::OnEnable() { s_cameras.Add(*this); }        // and Remove in OnDisable
//
// Components register from their enable to their disable, which the engine calls before freeing
// them, so the list never holds a freed component. Main thread only.

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

template <typename T> class EnabledRegistry {
public:
    void Add(T& a_item) {
        if (std::find(m_items.begin(), m_items.end(), &a_item) == m_items.end()) m_items.push_back(&a_item);
    }
    void Remove(T& a_item) { std::erase(m_items, &a_item); }
    [[nodiscard]] std::span<T* const> Items() const { return m_items; }

private:
    std::vector<T*> m_items;
};

} // namespace engine
