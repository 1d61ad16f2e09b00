/*
 * Turns a stored pack credit into the matching gateway call, handing both callbacks on.
 */
#include "services/purchases/PackCredit.h"

#include <stdexcept>
#include <utility>

#include "backend/dto/store/StorePayment.h"
#include "backend/gateways/IStoreGateway.h"

namespace store {

void PackCredit::Send(backend::IStoreGateway& a_gateway, const backend::StorePayment& a_payment,
                      backend::Success<std::int32_t> a_success, backend::TextFailure a_failure) const {
    switch (m_kind) {
    case Kind::Dudid:
        a_gateway.BuyDudid(m_subcategoryId, m_itemId, a_payment, std::move(a_success), std::move(a_failure));
        return;
    case Kind::Lives:
        // The sub-category field carries the pack number here: Lives(2) calls BuyLives with 2, and
        // its item id 0 is not sent.
        a_gateway.BuyLives(m_subcategoryId, a_payment, std::move(a_success), std::move(a_failure));
        return;
    }
    throw std::out_of_range("PackCredit::Send: a_kind is not a pack kind");
}

} // namespace store
