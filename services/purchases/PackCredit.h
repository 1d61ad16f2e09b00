#pragma once

#include <cstdint>

#include "backend/gateways/GatewayCallbacks.h"
#include "engine/json/FieldList.h"

namespace backend {
class IStoreGateway;
class StorePayment;
} // namespace backend

namespace store {

// What the backend is asked to give for a pack paid in the app store: a Dudid pack ("Store_BuyDudid", its
// sub-category and item) or a lives pack ("Store_BuyLives", its number). Kept with a paid purchase until
// the backend has given it, so that it can be asked for again after a restart.
//
//   const PackCredit lives = PackCredit::Lives(2);
//   lives.Send(gateway, backend::StorePayment::InMarket(transactionId, receipt), OnLives, OnFailed);
//
// A plain copyable record; its JSON form is what the preference store keeps.
class PackCredit {
public:
    enum class Kind { Dudid = 1, Lives = 2 };

    PackCredit() = default;
    [[nodiscard]] static PackCredit Dudid(std::int32_t a_subcategoryId, std::int32_t a_itemId) {
        return PackCredit(Kind::Dudid, a_subcategoryId, a_itemId);
    }
    [[nodiscard]] static PackCredit Lives(std::int32_t a_pack) { return PackCredit(Kind::Lives, a_pack, 0); }

    [[nodiscard]] Kind GetKind() const noexcept { return m_kind; }
    [[nodiscard]] std::int32_t SubcategoryId() const noexcept { return m_subcategoryId; }
    [[nodiscard]] std::int32_t ItemId() const noexcept { return m_itemId; }

    // The purchase event of the pack; the success gets the player's Dudid, or for lives the extra lives.
    void Send(backend::IStoreGateway& a_gateway, const backend::StorePayment& a_payment,
              backend::Success<std::int32_t> a_success, backend::TextFailure a_failure) const;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("kind", &PackCredit::m_kind),
                                       Field("subcategoryId", &PackCredit::m_subcategoryId),
                                       Field("itemId", &PackCredit::m_itemId));
    }
    bool operator==(const PackCredit&) const = default;

private:
    PackCredit(Kind a_kind, std::int32_t a_subcategoryId, std::int32_t a_itemId)
        : m_kind(a_kind), m_subcategoryId(a_subcategoryId), m_itemId(a_itemId) {}

    Kind m_kind{Kind::Lives};
    std::int32_t m_subcategoryId{};
    std::int32_t m_itemId{};
};

} // namespace store
