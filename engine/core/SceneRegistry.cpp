/*
 * Registering, removing and looking up scenes all go through one process-wide map from name to
 * builder.
 */
#include "engine/core/SceneRegistry.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

// Built on first call, so registering during static initialisation works; std::less<> lets a
// string_view search without a temporary string.
std::map<std::string, SceneRegistry::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneRegistry::Builder, std::less<>> s_builders;
    return s_builders;
}

} // namespace

void SceneRegistry::Register(std::string a_name, Builder a_builder) {
    if (!a_builder) throw std::invalid_argument("scene \"" + a_name + "\" needs a builder");
    Builders().insert_or_assign(std::move(a_name), std::move(a_builder));
}

void SceneRegistry::Unregister(std::string_view a_name) {
    if (const auto found = Builders().find(a_name); found != Builders().end()) Builders().erase(found);
}

bool SceneRegistry::Contains(std::string_view a_name) {
    return Find(a_name) != nullptr;
}

// Map nodes stay put, so the pointer survives other registrations but dangles once this name is
// unregistered.
const SceneRegistry::Builder* SceneRegistry::Find(std::string_view a_name) {
    const auto found = Builders().find(a_name);
    return found != Builders().end() ? &found->second : nullptr;
}

} // namespace engine
