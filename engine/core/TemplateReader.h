#pragma once
// Builds the detached object tree a template's JSON describes, checked against the ComponentRegistry.
//
//   auto root = TemplateReader::Read(json, "Presentation/Views/HomeUIView", "HomeUIView", loadTemplate);
//   Template home("Presentation/Views/HomeUIView", std::move(root));
//
// The description of an object (the root takes its name from the caller):
//   {"name": "Play", "active": true, "layer": "UI" or 5, "tag": "Untagged",
//    "transform": {"type": "RectTransform", "fields": {…}},                       (default: a plain Transform)
//    "components": [{"type": "Button", "enabled": true, "fields": {"m_target": "Panel/Label"}}],
//    "children": [ …objects…, {"template": "Presentation/Components/AvatarUIComponent", "name": "Avatar", "active":
//    false} ]}
// A child with "template" is a copy of that template's tree (named after it unless "name" is given).
// Every key is checked: an unknown key, component, transform type or field, a wrong kind of value, or a
// reference that leads nowhere throws TemplateError naming the template, the object's path and the
// field. Fields are read once the whole tree exists, so a reference may point anywhere in it.
// Engine-internal (Resources and tests use it); main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/ValueCodec.h"

namespace engine {

class SceneObject;
class Template;

class TemplateReader {
public:
    // Another template by resource path, or null when there is none.
    using TemplateLoader = std::function<std::shared_ptr<const Template>(std::string_view)>;

    TemplateReader() = delete;

    [[nodiscard]] static std::unique_ptr<SceneObject> Read(const json::Json& a_description,
                                                           std::string_view a_templatePath, std::string a_rootName,
                                                           const TemplateLoader& a_loadTemplate);
};

} // namespace engine
