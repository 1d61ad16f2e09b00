/*
 * Keeps a process-wide pair of maps, one by type and one by name, behind static calls. Registering
 * checks the name first, then the type, and either resets the existing record or adds a new one to
 * both maps; lookup reads the type map alone.
 */
#include "frame/reflection/ReflectionRegistry.h"

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/TypeName.h"

namespace frame {
namespace {

struct Registered {
    // Each record sits behind its own pointer, so its address stays the same when the map grows.
    std::unordered_map<std::type_index, std::unique_ptr<ReflectedType>> m_byType;
    std::unordered_map<std::string, const std::type_info*> m_typeByName;
};

// Built on the first call, so registration may also run while other statics are being initialised.
Registered& Types() {
    static Registered s_types;
    return s_types;
}

} // namespace

ReflectedType& ReflectionRegistry::Register(const std::type_info& a_type, std::string a_name, TypeOrigin a_origin,
                                            const ReflectedType* a_baseClass, TypeShape a_shape) {
    Registered& types = Types();
    const std::type_index key(a_type);
    // Checked before anything changes, so a name clash leaves both maps as they were.
    if (const auto named = types.m_typeByName.find(a_name);
        named != types.m_typeByName.end() && *named->second != a_type)
        throw std::invalid_argument("ReflectionRegistry::Register: \"" + a_name + "\" already names " +
                                    engine::TypeName(*named->second) + "; give " + engine::TypeName(a_type) +
                                    " a name of its own.");
    if (const auto found = types.m_byType.find(key); found != types.m_byType.end()) {
        ReflectedType& type = *found->second;
        if (type.Name() != a_name)
            throw std::invalid_argument("ReflectionRegistry::Register: " + engine::TypeName(a_type) +
                                        " is registered as \"" + type.Name() + "\", not \"" + a_name + "\".");
        // Reset in place, because other records may point here as their base class.
        type.Reset(a_origin, a_shape, a_baseClass);
        return type;
    }
    // Copies the name, which is still needed as the map key below.
    auto type = std::make_unique<ReflectedType>(a_name, a_origin, a_shape, a_baseClass);
    ReflectedType& registered = *type;
    types.m_typeByName.emplace(std::move(a_name), &a_type);
    types.m_byType.emplace(key, std::move(type));
    return registered;
}

const ReflectedType* ReflectionRegistry::Find(const std::type_info& a_type) {
    const Registered& types = Types();
    const auto found = types.m_byType.find(std::type_index(a_type));
    return found == types.m_byType.end() ? nullptr : found->second.get();
}

} // namespace frame
