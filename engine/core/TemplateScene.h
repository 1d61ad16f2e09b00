#pragma once
// Scenes described by a template: the template root's children become the scene's root objects, with
// their own names (no "(Clone)"), their references remapped and their hooks run in order.
//
//   RegisterTemplateScene("Testing", "Scenes/Testing");      // SceneRegistry entry built from Resources
//   runtime.LoadScene("Testing");
//   BuildSceneFromTemplate(runtime.ActiveScene(), *Resources::Load("Scenes/Testing"));
//
// The root itself is only a container: it may carry no components, and its name and flags are not used.
// A template that cannot be found when the scene loads fails the load with std::invalid_argument, which
// the runtime logs. Main thread only.

#include <string>

namespace engine {

class Scene;
class Template;

void RegisterTemplateScene(std::string a_sceneName, std::string a_templatePath);
// Throws std::invalid_argument when the template's root carries components.
void BuildSceneFromTemplate(Scene& a_scene, const Template& a_template);

} // namespace engine
