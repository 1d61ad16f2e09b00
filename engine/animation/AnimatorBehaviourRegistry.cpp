/*
 * Keeps named factories in a list without duplicate names, searched from the front by Register and
 * by Find, which serves both look-ups.
 */
#include "engine/animation/AnimatorBehaviourRegistry.h"

namespace engine {

AnimatorBehaviourRegistry& AnimatorBehaviourRegistry::Shared() {
    static AnimatorBehaviourRegistry s_shared;
    return s_shared;
}

void AnimatorBehaviourRegistry::Register(std::string a_name, Factory a_factory) {
    // Replacing in place keeps names unique, so Find's first match is the only one.
    for (Entry& entry : m_entries) {
        if (entry.m_name == a_name) {
            entry.m_factory = std::move(a_factory);
            return;
        }
    }
    m_entries.push_back({std::move(a_name), std::move(a_factory)});
}

bool AnimatorBehaviourRegistry::Contains(std::string_view a_name) const {
    return Find(a_name) != nullptr;
}

std::unique_ptr<AnimatorStateBehaviour> AnimatorBehaviourRegistry::Create(std::string_view a_name) const {
    const Entry* entry = Find(a_name);
    // An empty factory also yields null, although Contains answers true for its name.
    return entry != nullptr && entry->m_factory ? entry->m_factory() : nullptr;
}

const AnimatorBehaviourRegistry::Entry* AnimatorBehaviourRegistry::Find(std::string_view a_name) const {
    for (const Entry& entry : m_entries)
        if (entry.m_name == a_name) return &entry;
    return nullptr;
}

} // namespace engine
