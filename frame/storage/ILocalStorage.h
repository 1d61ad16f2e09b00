#pragma once

#include <optional>
#include <string_view>

namespace frame {

// A key-value store of values of one type, each kept under its own key.
template <typename T> class ILocalStorage {
public:
    virtual ~ILocalStorage() = default;

    // Writes
    virtual void Save(std::string_view a_key, const T& a_value) = 0;
    virtual void Remove(std::string_view a_key) = 0;

    // Reads: nothing when the key holds no entry.
    [[nodiscard]] virtual std::optional<T> Get(std::string_view a_key) const = 0;
    [[nodiscard]] virtual bool Contains(std::string_view a_key) const = 0;
};

} // namespace frame
