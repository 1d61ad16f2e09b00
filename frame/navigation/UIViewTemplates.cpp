/*
 * Builds a resource path from a screen route and loads the template there, so that a missing
 * resource and an unreadable one both end as a logged error and a null result.
 */
#include "frame/navigation/UIViewTemplates.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateError.h"

namespace frame {

std::string UIViewTemplates::PathOf(std::string_view a_route) {
    std::string path(FOLDER);
    path.append(a_route).append(SUFFIX);
    return path;
}

std::shared_ptr<const engine::Template> UIViewTemplates::Find(std::string_view a_route) {
    const std::string path = PathOf(a_route);
    try {
        if (std::shared_ptr<const engine::Template> found = engine::Resources::Load(path)) return found;
    } catch (const engine::TemplateError& a_error) {
        // Only a TemplateError becomes null here; an exception of another type goes on to the
        // caller.
        engine::Log::Error("The screen template " + path + " cannot be read: " + a_error.what());
        return nullptr;
    }
    engine::Log::Error("Not found: " + path);
    return nullptr;
}

} // namespace frame
