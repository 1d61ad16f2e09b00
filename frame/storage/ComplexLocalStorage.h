#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"
#include "frame/storage/ILocalStorage.h"
#include "frame/storage/JsonConvert.h"

namespace frame {

// Keeps each value as one JSON text entry of the process-wide preference store. It holds no state, so
// any number of instances may be built, and all of them see the same entries.
template <typename T> class ComplexLocalStorage final : public ILocalStorage<T> {
public:
    // Writes: each is flushed at once, so the entry survives the app being killed right after the call.
    void Save(std::string_view a_key, const T& a_value) override {
        engine::Preferences::SetString(a_key, JsonConvert::SerializeObject(a_value));
        engine::Preferences::Save();
    }

    void Remove(std::string_view a_key) override {
        if (engine::Preferences::HasKey(a_key)) engine::Preferences::DeleteKey(a_key);
        engine::Preferences::Save();
    }

    // Reads: every call parses the entry anew, so a changed copy is not stored until it is saved.
    // An entry that is not JSON of T throws engine::json::JsonError.
    [[nodiscard]] std::optional<T> Get(std::string_view a_key) const override {
        return JsonConvert::DeserializeObject<T>(engine::Preferences::GetString(a_key));
    }

    [[nodiscard]] bool Contains(std::string_view a_key) const override { return engine::Preferences::HasKey(a_key); }
};

} // namespace frame
