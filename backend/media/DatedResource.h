#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/json/FieldList.h"

namespace backend {

// One entry of the media cache's index: the caller's key of a cached picture, when it was cached or last
// read, in milliseconds since 1970-01-01 UTC, and how many bytes the picture holds.
class DatedResource {
public:
    DatedResource() = default;
    DatedResource(std::string a_key, double a_cachedAt, std::int64_t a_size)
        : m_key(std::move(a_key)), m_cachedAt(a_cachedAt), m_size(a_size) {}

    // Fields
    [[nodiscard]] const std::string& Key() const { return m_key; }
    [[nodiscard]] double CachedAt() const { return m_cachedAt; }
    // Entries written before the size was kept read as 0.
    [[nodiscard]] std::int64_t Size() const { return m_size; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("key", &DatedResource::m_key),
                                       Field("cachedAt", &DatedResource::m_cachedAt),
                                       Field("size", &DatedResource::m_size));
    }
    bool operator==(const DatedResource&) const = default;

private:
    std::string m_key;
    double m_cachedAt{};
    std::int64_t m_size{};
};

} // namespace backend
