#pragma once
// The `dump` text of a scene: one line per object, indented by depth, with its active flag and its
// components, each described by the describer its feature registered.
//
//   namespace {
//   const app::DescriberRegistration<engine::Label> s_label{[](const engine::Label& a_label) {
//       return "\"" + a_label.Text() + "\"";                       // dump: "    Title [Label \"HOME\"]"
//   }};
//   }
//
// A component without a describer shows its registered name (or its C++ name). A plain Transform is left
// out; another transform type (RectTransform) is listed first. Describers live in the feature's own file
// under app/, like commands. Main thread only.

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {
class Component;
class Scene;
} // namespace engine

namespace app {

class SceneDump {
public:
    using ErasedDescriber = std::function<std::string(const engine::Component&)>;

    SceneDump() = delete;

    static void AddDescriber(const std::type_info& a_type, ErasedDescriber a_describer);
    [[nodiscard]] static std::vector<std::string> Lines(const engine::Scene& a_scene);
};

template <typename T> class DescriberRegistration {
public:
    explicit DescriberRegistration(std::function<std::string(const T&)> a_describe) {
        SceneDump::AddDescriber(typeid(T), [describe = std::move(a_describe)](const engine::Component& a_component) {
            return describe(static_cast<const T&>(a_component));
        });
    }
};

} // namespace app
