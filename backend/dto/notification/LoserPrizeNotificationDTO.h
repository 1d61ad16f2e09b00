#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// The item of a consolation prize.
struct LoserPrizeStoreItem {
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("subcategoryId", &LoserPrizeStoreItem::m_subcategoryId),
                                       Field("itemId", &LoserPrizeStoreItem::m_itemId));
    }
    bool operator==(const LoserPrizeStoreItem&) const = default;

    int m_subcategoryId{};
    int m_itemId{};
};

// The consolation prize of a lost tournament: Dudid, or an item when the Dudid are 0.
struct LoserPrizeNotificationDTO {
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("dudid", &LoserPrizeNotificationDTO::m_dudid),
                                       Field("item", &LoserPrizeNotificationDTO::m_item));
    }
    bool operator==(const LoserPrizeNotificationDTO&) const = default;

    int m_dudid{};
    LoserPrizeStoreItem m_item;
};

} // namespace backend
