/*
 * Covers the checked access to a template reference and its reading from JSON, where a path is
 * resolved at once through the field context.
 */
#include "engine/core/TemplateRef.h"

#include "engine/core/Ref.h"

namespace engine {

// operator-> and Instantiate both come through here, so they throw on an empty reference too.
const Template& TemplateRef::operator*() const {
    if (!m_template) throw MissingReferenceError("this template reference is empty");
    return *m_template;
}

SceneObject& Instantiate(const TemplateRef& a_template, SceneObject* a_parent) {
    return Instantiate(*a_template, a_parent);
}

void FieldKind<TemplateRef>::Read(const Json& a_json, TemplateRef& a_value, const JsonPath& a_path,
                                  FieldReadContext& a_context) {
    // Null clears whatever the field held before.
    if (a_json.is_null()) {
        a_value = nullptr;
        return;
    }
    if (!a_json.is_string())
        detail::ThrowFieldError(a_path, std::string("expected a template path, found ") + a_json.type_name());
    const auto& path = a_json.get_ref<const Json::string_t&>();
    std::shared_ptr<const Template> found = a_context.LoadTemplate(path);
    if (!found) detail::ThrowFieldError(a_path, "no template at \"" + path + "\"");
    a_value = TemplateRef(std::move(found));
}

} // namespace engine
