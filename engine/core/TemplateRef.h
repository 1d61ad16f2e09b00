#pragma once
// A serialised reference to another template by resource path, as screens hold the templates of the
// rows and pop-ups they make.
//
//   TemplateRef m_rowTemplate;                                   // template JSON: "m_rowTemplate":
//   "Presentation/Components/RowUIComponent" SceneObject& row = Instantiate(m_rowTemplate, content);      // throws
//   MissingReferenceError when empty if (m_rowTemplate) Log::Message(m_rowTemplate->Name());
//
// Reading resolves the path at once through the template being read (Resources::Load for files), so a
// path that leads nowhere fails the whole template; null is no reference. A small shared value that
// keeps the referred template alive; main thread only.

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/FieldKind.h"
#include "engine/core/Template.h"

namespace engine {

class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::nullptr_t) {}
    explicit TemplateRef(std::shared_ptr<const Template> a_template) : m_template(std::move(a_template)) {}

    [[nodiscard]] const Template* Get() const noexcept { return m_template.get(); }
    [[nodiscard]] explicit operator bool() const noexcept { return m_template != nullptr; }
    [[nodiscard]] bool operator==(std::nullptr_t) const noexcept { return m_template == nullptr; }
    // Throws MissingReferenceError when empty.
    const Template& operator*() const;
    const Template* operator->() const { return &**this; }

private:
    std::shared_ptr<const Template> m_template{};
};

// Throws MissingReferenceError for an empty reference.
SceneObject& Instantiate(const TemplateRef& a_template, SceneObject* a_parent = nullptr);

template <> struct FieldKind<TemplateRef> {
    static void Read(const Json& a_json, TemplateRef& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};

} // namespace engine
