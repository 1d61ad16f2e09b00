#pragma once
// The process-wide preference store, as the game reaches it from anywhere.
//
//   engine::PreferenceStore store(dataFolder);
//   engine::Preferences::Installation installed(store);   // the player does this once at start-up
//   engine::Preferences::SetString("PendingRegisterStep", "CODE");
//
// Every accessor forwards to the installed store and throws std::logic_error when none is installed.
// An Installation restores the store installed before it when it ends, so tests can nest them; a store
// that is destroyed while installed uninstalls itself. Main thread only.

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class Preferences {
public:
    // Installs a store for the length of a scope.
    class Installation {
    public:
        explicit Installation(PreferenceStore& a_store);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        PreferenceStore* m_previous{};
    };

    Preferences() = delete;

    // Installation
    static void Install(PreferenceStore& a_store);
    static void Uninstall();
    [[nodiscard]] static bool IsInstalled();

    // Writes, durable when they return
    static void SetString(std::string_view a_key, std::string_view a_value);
    static void SetInt(std::string_view a_key, int a_value);
    static void SetFloat(std::string_view a_key, float a_value);
    static void DeleteKey(std::string_view a_key);
    static void DeleteAll();
    static void Save();

    // Reads
    [[nodiscard]] static std::string GetString(std::string_view a_key, std::string_view a_default = {});
    [[nodiscard]] static int GetInt(std::string_view a_key, int a_default = 0);
    [[nodiscard]] static float GetFloat(std::string_view a_key, float a_default = 0.0f);
    [[nodiscard]] static bool HasKey(std::string_view a_key);

private:
    friend class PreferenceStore;

    // Clears the installation when a_store is the installed store; called by the store's destructor.
    static void Forget(const PreferenceStore& a_store);
    [[nodiscard]] static PreferenceStore& Store();
};

} // namespace engine
