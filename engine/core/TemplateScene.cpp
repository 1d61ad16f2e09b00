/*
 * Registers scenes that are built from a template, and fills a scene with copies of a template
 * root's children.
 */
#include "engine/core/TemplateScene.h"

#include <stdexcept>

#include "engine/core/CloneContext.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Template.h"

namespace engine {

void RegisterTemplateScene(std::string a_sceneName, std::string a_templatePath) {
    // The lambda owns the path and loads the template only when the scene is built, so a wrong
    // path does not show at registration.
    SceneRegistry::Register(std::move(a_sceneName), [path = std::move(a_templatePath)](Scene& a_scene) {
        const std::shared_ptr<const Template> description = Resources::Load(path);
        if (!description)
            throw std::invalid_argument("scene \"" + a_scene.Name() + "\": no template at \"" + path + "\"");
        BuildSceneFromTemplate(a_scene, *description);
    });
}

void BuildSceneFromTemplate(Scene& a_scene, const Template& a_template) {
    // Tested before copying, so a refused template leaves the scene unchanged.
    if (a_template.Root().ComponentCount() != 0)
        throw std::invalid_argument("scene template \"" + a_template.Path() +
                                    "\": its root is a container and takes no components");
    CloneContext context;
    a_scene.AdoptChildrenAsRoots(context.CopyTree(a_template.Root()));
}

} // namespace engine
