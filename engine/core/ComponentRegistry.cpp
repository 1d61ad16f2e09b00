/*
 * Keeps the registered component types in two maps, an owning one by name and a borrowing one by
 * C++ type, which must change together. Add makes all its checks before it touches either, so a
 * rejected registration leaves both as they were.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <set>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"

namespace engine {
namespace {

struct Registry {
    // Owning by name; the types' addresses stay put, so the index by C++ type may point into it.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> m_byName;
    // Borrowed from m_byName: an entry must go no later than the type it points to.
    std::unordered_map<std::type_index, const ComponentType*> m_byType;
};

Registry& TheRegistry() {
    static Registry s_registry;
    return s_registry;
}

void RequireUniqueFieldNames(const ComponentType& a_type) {
    std::set<std::string_view> seen;
    for (const SerializedField& field : a_type.Fields())
        if (!seen.insert(field.Name()).second)
            throw std::invalid_argument("component \"" + a_type.Name() + "\" declares the field \"" + field.Name() +
                                        "\" twice");
}

} // namespace

const ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> a_type) {
    RequireUniqueFieldNames(*a_type);
    Registry& registry = TheRegistry();
    const auto byName = registry.m_byName.find(a_type->Name());
    const auto byType = registry.m_byType.find(std::type_index(a_type->Type()));
    // With "Label" registered for one class, "Label" for a second class fails here, and the first
    // class under the name "Text" fails at the next check.
    const bool nameTaken = byName != registry.m_byName.end() && byName->second->Type() != a_type->Type();
    if (nameTaken)
        throw std::invalid_argument("component name \"" + a_type->Name() + "\" is already registered for " +
                                    TypeName(byName->second->Type()));
    if (byType != registry.m_byType.end() && byType->second->Name() != a_type->Name())
        throw std::invalid_argument(TypeName(a_type->Type()) + " is already registered as \"" + byType->second->Name() +
                                    "\"");
    if (byName != registry.m_byName.end()) {
        // The same type under the same name: new fields, same address for whoever holds the type.
        ComponentType& existing = *byName->second;
        // Replacing the vector ends the old fields, so a pointer obtained earlier from FindField
        // must not be kept across a repeated registration.
        existing.m_fields = std::move(a_type->m_fields);
        // Worked out from the fields by the constructor, so it has to follow them; a stale false
        // would make RemapReferences skip new reference fields.
        existing.m_holdsReferences = a_type->m_holdsReferences;
        return existing;
    }
    // Taken before the move below empties a_type; the object itself stays where it is.
    const ComponentType& added = *a_type;
    registry.m_byType.emplace(std::type_index(added.Type()), &added);
    registry.m_byName.emplace(added.Name(), std::move(a_type));
    return added;
}

void ComponentRegistry::Unregister(std::string_view a_name) {
    Registry& registry = TheRegistry();
    const auto found = registry.m_byName.find(a_name);
    if (found == registry.m_byName.end()) return;
    // Goes first because the key is read from the type that the next line destroys. Pointers
    // handed out by Find or Add dangle afterwards.
    registry.m_byType.erase(std::type_index(found->second->Type()));
    registry.m_byName.erase(found);
}

const ComponentType* ComponentRegistry::Find(std::string_view a_name) {
    const Registry& registry = TheRegistry();
    const auto found = registry.m_byName.find(a_name);
    return found != registry.m_byName.end() ? found->second.get() : nullptr;
}

// Matches the exact class: a class derived from a registered one gives null unless it is
// registered too.
const ComponentType* ComponentRegistry::Find(const std::type_info& a_type) {
    const Registry& registry = TheRegistry();
    const auto found = registry.m_byType.find(std::type_index(a_type));
    return found != registry.m_byType.end() ? found->second : nullptr;
}

} // namespace engine
