/*
 * Describes one component class by its list of serialised fields, which serves both lookup by name
 * and the remapping of references after a copy.
 */
#include "engine/core/ComponentType.h"

#include <algorithm>

namespace engine {

// The flag is computed from m_fields because a_fields has been moved from by then, which needs
// m_fields to stay declared before m_holdsReferences.
ComponentType::ComponentType(std::string a_name, const std::type_info& a_type, bool a_isTransform, Installer a_install,
                             std::vector<SerializedField> a_fields)
    : m_name(std::move(a_name)), m_type(&a_type), m_isTransform(a_isTransform), m_install(a_install),
      m_fields(std::move(a_fields)),
      m_holdsReferences(std::any_of(m_fields.begin(), m_fields.end(),
                                    [](const SerializedField& a_field) { return a_field.HoldsReferences(); })) {}

const SerializedField* ComponentType::FindField(std::string_view a_name) const {
    // A linear search; the registry refuses duplicate names, so the first match is the only one.
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [a_name](const SerializedField& a_field) { return a_field.Name() == a_name; });
    return found != m_fields.end() ? &*found : nullptr;
}

void ComponentType::RemapReferences(Component& a_component, const CloneContext& a_context) const {
    // Spares types without reference fields the walk for every copied component.
    if (!m_holdsReferences) return;
    for (const SerializedField& field : m_fields)
        field.Remap(a_component, a_context);
}

} // namespace engine
