#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "frame/mvvm/ZVKViewBase.h"

namespace frame {

// The record of the active screen: the route it was opened with and its view.
class LoadedScene {
public:
    LoadedScene(std::string a_route, ZVKViewBase<>& a_view) : m_route(std::move(a_route)), m_view(a_view) {}

    [[nodiscard]] const std::string& Route() const noexcept { return m_route; }
    // Null once the screen's object has been destroyed.
    [[nodiscard]] ZVKViewBase<>* View() const noexcept { return m_view.Get(); }

private:
    std::string m_route;
    engine::Ref<ZVKViewBase<>> m_view;
};

} // namespace frame
