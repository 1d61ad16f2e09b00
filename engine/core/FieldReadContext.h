#pragma once
// What a serialised field may look up while its template is read: objects of the same template by path,
// components by their registered type, and other templates by resource path.
//
//   SceneObject* button = a_context.FindObject("Panel/Button");     // null when the path leads nowhere
//   std::shared_ptr<const Template> row = a_context.LoadTemplate("Presentation/Components/RowUIComponent");
//
// The template reader implements it for the length of one read; field kinds (FieldKind.h) only borrow it.
// Main thread only.

#include <memory>
#include <string_view>

namespace engine {

class Component;
class SceneObject;
class Template;

class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;

    // The object at a path of child names below the template's root; "" is the root itself.
    [[nodiscard]] virtual SceneObject* FindObject(std::string_view a_path) const = 0;
    // The first component of a registered type name on the object, or null.
    [[nodiscard]] virtual Component* FindComponent(const SceneObject& a_object, std::string_view a_typeName) const = 0;
    // Another template by resource path, or null when there is none; throws TemplateError when that
    // template is invalid or refers back to the one being read.
    [[nodiscard]] virtual std::shared_ptr<const Template> LoadTemplate(std::string_view a_path) = 0;
};

} // namespace engine
