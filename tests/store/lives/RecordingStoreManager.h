/*
 * Turns asynchronous purchases into something a test steps through by hand. BuyLives answers
 * nothing itself: it stores the request with its three callbacks, and the test takes the record
 * from Purchases() and calls the outcome it wants. The remaining requests drop their callbacks, so
 * code waiting on one of them would wait forever. The late-credit event is separate from the
 * records and fires only when the test raises it.
 */
#pragma once
// Test helper: a store manager that keeps each lives purchase asked of it, so that a test answers it as the
// backend or the app store would; the other operations are never called by the lives screens.
//
//   RecordingStoreManager store;
//   dialog.Buy(…);                       // store.Purchases().back().m_pack == 2
//   store.Purchases().back().m_success(5);

#include <cstdint>
#include <string>
#include <vector>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "engine/core/Event.h"
#include "services/managers/IStoreManager.h"

namespace store::test {

class RecordingStoreManager final : public services::IStoreManager {
public:
    // One recorded call with its answers still open. The field order matters, because BuyLives
    // fills the record by position.
    struct LivesPurchase {
        std::int32_t m_pack{};
        services::PayMode m_payMode{services::PayMode::None};
        backend::Success<std::int32_t> m_success{};
        backend::TextFailure m_failure{};
        Cancelled m_cancel{};
    };

    // Gives write access to the list itself. A further purchase can move its elements, so do not
    // hold a reference to a record while another BuyLives may run, for instance from inside one of
    // the callbacks.
    [[nodiscard]] std::vector<LivesPurchase>& Purchases() noexcept { return m_purchases; }

    // Returns before any outcome is known, which leaves the caller in its waiting state until the
    // test answers. Repeated requests are kept as separate records in the order they came, and
    // answering one does not remove it.
    void BuyLives(std::int32_t a_productId, services::PayMode a_currencyType, backend::Success<std::int32_t> a_success,
                  backend::TextFailure a_failure, Cancelled a_onCancel) override {
        // The callbacks are moved into the record, since they have to outlive this call.
        m_purchases.push_back(
            {a_productId, a_currencyType, std::move(a_success), std::move(a_failure), std::move(a_onCancel)});
    }

    // Neither callback is kept or called, here and in the empty overrides that follow.
    void GetCategoryDudid(backend::Success<backend::StoreCategoryDTO<backend::StoreItemLux>>,
                          backend::TextFailure) override {}
    void GetCategoryPowerUps(backend::Success<backend::StoreCategoryDTO<backend::StoreItemPowerUp>>,
                             backend::TextFailure) override {}
    void GetCategoryAccessories(backend::Success<backend::StoreCategoryDTO<backend::StoreItemAccessory>>,
                                backend::TextFailure) override {}
    void GetSubcategoryDudid(std::int32_t, backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemLux>>,
                             backend::TextFailure) override {}
    void GetSubcategoryPowerUps(std::int32_t, backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemPowerUp>>,
                                backend::TextFailure) override {}
    void GetSubcategoryAccessories(std::int32_t,
                                   backend::Success<backend::StoreSubcategoryDTO<backend::StoreItemAccessory>>,
                                   backend::TextFailure) override {}
    void BuyDudid(const backend::StoreItemLux&, services::PayMode, backend::Success<std::int32_t>, backend::TextFailure,
                  Cancelled) override {}
    void BuyPowerUp(const backend::StoreItemPowerUp&, std::int32_t, backend::Success<std::int32_t>,
                    backend::TextFailure) override {}
    void BuyAccessory(const backend::StoreItemAccessory&, backend::Success<std::int32_t>,
                      backend::TextFailure) override {}
    void DressAccessories(const backend::PimboAccessories&, backend::Success<bool>, backend::TextFailure) override {}
    void GetCurrentPowerUps(backend::Success<std::vector<backend::TournamentPowerUp>>, backend::TextFailure) override {}
    // The handler is attached to the event that RaiseLateCredit() raises, and the connection is
    // handed on for the subscriber to manage.
    [[nodiscard]] engine::Connection ConnectLateCredit(const engine::Delegate<>& a_handler) override {
        return m_lateCredit.Connect(a_handler);
    }
    // A purchase credited after its caller heard it had failed.
    void RaiseLateCredit() { m_lateCredit.Raise(); }

private:
    std::vector<LivesPurchase> m_purchases{};
    engine::Event<> m_lateCredit{};
};

} // namespace store::test
