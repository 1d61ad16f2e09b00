#pragma once

#include <utility>
#include <vector>

#include "backend/media/DatedResource.h"
#include "engine/json/FieldList.h"

namespace backend {

// The media cache's index, stored under "cachedResources": one entry per cached picture, the least
// recently used first.
class CachedResources {
public:
    CachedResources() = default;
    explicit CachedResources(std::vector<DatedResource> a_resources) : m_resources(std::move(a_resources)) {}

    // Fields
    [[nodiscard]] const std::vector<DatedResource>& Resources() const { return m_resources; }
    [[nodiscard]] std::vector<DatedResource>& Resources() { return m_resources; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("resources", &CachedResources::m_resources));
    }
    bool operator==(const CachedResources&) const = default;

private:
    std::vector<DatedResource> m_resources;
};

} // namespace backend
