#pragma once

#include <string>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/json/FieldList.h"

namespace backend {

// One winner on the home's podium, with the outfit the home dresses that winner's Pimbo in.
class HomePodiumItemDTO {
public:
    // Fields
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const std::vector<StoreItemIdentifier>& Accessories() const { return m_accessories; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("userName", &HomePodiumItemDTO::m_userName),
                                       Field("accessories", &HomePodiumItemDTO::m_accessories));
    }
    bool operator==(const HomePodiumItemDTO&) const = default;

private:
    std::string m_userName;
    std::vector<StoreItemIdentifier> m_accessories;
};

// The home's podium.
class HomePodiumDTO {
public:
    [[nodiscard]] const std::vector<HomePodiumItemDTO>& PodiumItems() const { return m_podiumItems; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("podiumItems", &HomePodiumDTO::m_podiumItems));
    }
    bool operator==(const HomePodiumDTO&) const = default;

private:
    std::vector<HomePodiumItemDTO> m_podiumItems;
};

} // namespace backend
