#pragma once
// The scenes the build knows, by name, each built by a registered function.
//
//   SceneRegistry::Register("Testing", [](Scene& a_scene) { a_scene.CreateObject("App").AddComponent<App>(); });
//   runtime.LoadScene("Testing");                  // tears down the active scene, builds this one
//   runtime.ActiveScene().Name();                  // "Testing"
//
// Registering a name again replaces its builder. The registry is process-wide, like the list of scenes
// in a build; tests register names of their own. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string a_name, Builder a_builder);
    static void Unregister(std::string_view a_name);
    [[nodiscard]] static bool Contains(std::string_view a_name);
    // Null when the name is not registered.
    [[nodiscard]] static const Builder* Find(std::string_view a_name);
};

} // namespace engine
