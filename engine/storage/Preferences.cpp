/*
 * Holds one pointer, without ownership, to the current store and routes each read and write
 * through Store(), which refuses while the pointer is null. Installations save and put back that
 * pointer like a stack, so nested ones must end in reverse order. Nothing locks the pointer.
 */
#include "engine/storage/Preferences.h"

#include <stdexcept>

#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {
PreferenceStore* s_installed{};
}

// The initialiser saves the pointer before the body overwrites it: with A installed, installing B
// keeps A for the destructor.
Preferences::Installation::Installation(PreferenceStore& a_store) : m_previous(s_installed) {
    Install(a_store);
}

// Writes the saved pointer back whatever is installed by now, so the earlier store must still
// exist here.
Preferences::Installation::~Installation() {
    s_installed = m_previous;
}

void Preferences::Install(PreferenceStore& a_store) {
    s_installed = &a_store;
}

void Preferences::Uninstall() {
    s_installed = nullptr;
}

bool Preferences::IsInstalled() {
    return s_installed != nullptr;
}

void Preferences::Forget(const PreferenceStore& a_store) {
    // The comparison keeps a store destroyed while another is installed from uninstalling that
    // other one.
    if (s_installed == &a_store) s_installed = nullptr;
}

PreferenceStore& Preferences::Store() {
    if (!s_installed)
        throw std::logic_error("Preferences: no preference store is installed; install one with "
                               "engine::Preferences::Install before reading or writing preferences");
    return *s_installed;
}

void Preferences::SetString(std::string_view a_key, std::string_view a_value) {
    Store().SetString(a_key, a_value);
}
void Preferences::SetInt(std::string_view a_key, int a_value) {
    Store().SetInt(a_key, a_value);
}
void Preferences::SetFloat(std::string_view a_key, float a_value) {
    Store().SetFloat(a_key, a_value);
}
void Preferences::DeleteKey(std::string_view a_key) {
    Store().DeleteKey(a_key);
}
void Preferences::DeleteAll() {
    Store().DeleteAll();
}
void Preferences::Save() {
    Store().Save();
}

std::string Preferences::GetString(std::string_view a_key, std::string_view a_default) {
    return Store().GetString(a_key, a_default);
}
int Preferences::GetInt(std::string_view a_key, int a_default) {
    return Store().GetInt(a_key, a_default);
}
float Preferences::GetFloat(std::string_view a_key, float a_default) {
    return Store().GetFloat(a_key, a_default);
}
bool Preferences::HasKey(std::string_view a_key) {
    return Store().HasKey(a_key);
}

} // namespace engine
