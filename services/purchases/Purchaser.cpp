/*
 * Takes a pack from the request to buy it, through the store's payment, to the backend's credit.
 * BuyPack files a record and starts the purchase; ProcessPurchase marks it paid, writes it to
 * m_uncredited and calls SendCredit; OnCredited confirms the payment with the store and forgets
 * the record. A credit that fails or cannot be sent yet keeps its record, and a later sign-in
 * tries it again. The callbacks find records by ticket, because m_responses can change between a
 * request and its answer.
 */
#include "services/purchases/Purchaser.h"

#include <algorithm>
#include <utility>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/store/StorePayment.h"
#include "backend/gateways/IStoreGateway.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "platform/purchasing/AppStore.h"
#include "services/purchases/BuyPacks.h"
#include "services/session/IAuthenticationManager.h"

namespace store {
namespace {

using platform::purchasing::Product;
using platform::purchasing::PurchaseFailureReason;
using platform::purchasing::PurchaseProcessingResult;

constexpr std::string_view NOT_INITIALIZED{"BuyProductID FAIL. Not initialized."};
constexpr std::string_view NOBODY_SIGNED_IN{"BuyProductID FAIL. No player is signed in."};
constexpr std::string_view NOT_FOR_SALE{
    "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"};

[[nodiscard]] bool IsOneOfThePacks(std::string_view a_id) {
    return std::ranges::find(BuyPacks::All, a_id) != BuyPacks::All.end();
}

} // namespace

Purchaser::Purchaser(platform::purchasing::AppStore& a_store, std::unique_ptr<backend::IStoreGateway> a_gateway,
                     services::IAuthenticationManager& a_session, LoggedEvent a_otherSignIns)
    : m_store(a_store), m_gateway(std::move(a_gateway)), m_session(a_session) {
    // The records are loaded and the sign-ins connected before the store is set up, so a payment
    // or sign-in that arrives during the set-up already finds what it needs.
    LoadUncredited();
    using SignedIn = engine::Delegate<const backend::ApplicationDTO&>;
    const SignedIn onSignedIn = SignedIn::Bind<&Purchaser::OnSignedIn>(*this);
    m_signIns.push_back(m_session.OnPlayerLoggedSuccess().Connect(onSignedIn));
    m_signIns.push_back(m_session.OnReconnectedSuccess().Connect(onSignedIn));
    m_signIns.push_back(a_otherSignIns.Connect(onSignedIn));
    InitializePurchasing();
}

Purchaser::~Purchaser() {
    // InitializePurchasing handed this object to the store as its listener, so the store has to
    // drop it before it is gone.
    m_store.Forget(*this);
}

void Purchaser::InitializePurchasing() {
    // m_setUpAsked holds back a second request while the first is unanswered; OnInitializeFailed
    // clears it so that a later call can ask again.
    if (IsInitialized() || m_setUpAsked) return;
    std::vector<platform::purchasing::ProductDefinition> products;
    products.reserve(BuyPacks::All.size());
    for (const std::string_view id : BuyPacks::All)
        products.push_back({std::string(id), std::string(id), platform::purchasing::ProductType::Consumable});
    // Set before the call: if the store reports a failure from inside Initialize, setting the flag
    // afterwards would overwrite the reset and block further attempts.
    m_setUpAsked = true;
    m_store.Initialize(*this, products);
}

// The purchases paid in an earlier run wait for the store to hand them over again with their receipts.
void Purchaser::LoadUncredited() {
    for (UncreditedPurchase& paid : m_uncredited.Load()) {
        // These records have a transaction id but no payment yet, so SendCredit passes over them
        // until ProcessPurchase supplies it. They carry no actions either, so their credit is
        // announced through m_onLateCredit.
        PurchaseReponse& response =
            m_responses.emplace_back(NewResponse(std::move(paid.m_productId), std::move(paid.m_buyer), paid.m_credit));
        response.m_transactionId = std::move(paid.m_transactionId);
    }
}

// Purchases ----------------------------------------------------------------------------------------------

void Purchaser::BuyPack(std::string_view a_packId, const PackCredit& a_credit, Credited a_onSuccess, Failed a_onFailure,
                        Cancelled a_onCancel) {
    // Holds a_onFailure by reference, so it may be used only until the callback is moved into the
    // record below.
    const auto refuse = [&a_onFailure](std::string_view a_reason) {
        engine::Log::Message(std::string(a_reason));
        if (a_onFailure) a_onFailure(std::string(a_reason));
    };
    if (!IsInitialized()) {
        // This attempt is still refused, but the new set-up request gives a later one the chance
        // to find the store ready.
        InitializePurchasing();
        refuse(NOT_INITIALIZED);
        return;
    }
    // The buyer is fixed at the time of purchase, because SendCredit later sends the credit only
    // while this same player is signed in.
    const std::optional<backend::AuthenticatedPlayer> buyer = m_session.WhoIsLogged();
    if (!buyer) {
        refuse(NOBODY_SIGNED_IN);
        return;
    }
    const std::shared_ptr<Product> product = m_storeController->FindProduct(a_packId);
    if (!product || !product->AvailableToPurchase()) {
        // Nothing is kept for a purchase that never starts: the store will never answer it.
        refuse(NOT_FOR_SALE);
        return;
    }
    // The record and its actions are complete before InitiatePurchase, since an answer arriving
    // within that call must already find them through Matching.
    PurchaseReponse& response =
        m_responses.emplace_back(NewResponse(product->Definition().m_id, buyer->PlayerId(), a_credit));
    response.m_successAction = std::move(a_onSuccess);
    response.m_cancelAction = std::move(a_onCancel);
    response.m_failureAction = std::move(a_onFailure);
    engine::Log::Message("Purchasing product asychronously: '" + product->Definition().m_id + "'");
    m_storeController->InitiatePurchase(product);
}

Purchaser::PurchaseReponse Purchaser::NewResponse(std::string a_productId, std::string a_buyer,
                                                  const PackCredit& a_credit) {
    PurchaseReponse response;
    // Tickets count upwards and are not handed out again, so a late answer for an erased record
    // finds nothing instead of another purchase.
    response.m_ticket = ++m_lastTicket;
    response.m_productId = std::move(a_productId);
    response.m_buyer = std::move(a_buyer);
    response.m_credit = a_credit;
    return response;
}

// Finds the record a store answer belongs to, first by product and transaction, then the oldest
// one of that product without a transaction. Say livespack1 has a record with transaction A and a
// newer one with none: an answer for A gets the first, an answer for B the second. If only the
// record for A exists, B gets null, so a new payment cannot take over another payment's record.
Purchaser::PurchaseReponse* Purchaser::Matching(const Product& a_product) {
    const std::string& id = a_product.Definition().m_id;
    const std::optional<std::string>& transaction = a_product.TransactionId();
    if (transaction) {
        const auto same = std::ranges::find_if(m_responses, [&](const PurchaseReponse& a_response) {
            return a_response.m_productId == id && a_response.m_transactionId == transaction;
        });
        if (same != m_responses.end()) return &*same;
    }
    const auto oldest = std::ranges::find_if(m_responses, [&id](const PurchaseReponse& a_response) {
        return a_response.m_productId == id && !a_response.m_transactionId;
    });
    return oldest != m_responses.end() ? &*oldest : nullptr;
}

// Null means the record has been erased, which callers treat as nothing left to do. The pointer
// leads into m_responses, so look the ticket up again after anything that may change the list.
Purchaser::PurchaseReponse* Purchaser::WithTicket(std::uint64_t a_ticket) {
    const auto found = std::ranges::find(m_responses, a_ticket, &PurchaseReponse::m_ticket);
    return found != m_responses.end() ? &*found : nullptr;
}

void Purchaser::Erase(std::uint64_t a_ticket) {
    std::erase_if(m_responses,
                  [a_ticket](const PurchaseReponse& a_response) { return a_response.m_ticket == a_ticket; });
}

// The store's answers --------------------------------------------------------------------------------------

void Purchaser::OnInitialized(platform::purchasing::IStoreController& a_controller) {
    engine::Log::Message("OnInitialized: PASS");
    // The controller is borrowed from the store, not owned; BuyPack looks up products and starts
    // purchases through it.
    m_storeController = &a_controller;
}

void Purchaser::OnInitializeFailed(platform::purchasing::InitializationFailureReason a_reason) {
    // Lets the next BuyPack ask for the set-up again.
    m_setUpAsked = false;
    engine::Log::Message("OnInitializeFailed InitializationFailureReason:" +
                         std::string(platform::purchasing::NameOf(a_reason)));
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const Product& a_purchased) {
    const std::string& id = a_purchased.Definition().m_id;
    if (!IsOneOfThePacks(id)) {
        engine::Log::Message("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
        // Complete closes a product that has no pack to credit, whereas a pack stays Pending until
        // OnCredited confirms it.
        return PurchaseProcessingResult::Complete;
    }
    engine::Log::Message("ProcessPurchase: PASS. Product: '" + id + "'");
    PurchaseReponse* response = Matching(a_purchased);
    if (response == nullptr || !a_purchased.TransactionId()) {
        // Left with the store, which gives the money back in time, rather than consumed without its pack.
        engine::Log::Warning("Purchaser: a payment for '" + id +
                             "' answers no purchase of this app; it stays pending with the app store");
        return PurchaseProcessingResult::Pending;
    }
    // From here on the record matches by transaction, so the same payment handed over again finds
    // it and not a newer purchase of the same pack.
    response->m_transactionId = a_purchased.TransactionId();
    response->m_paid = a_purchased;
    // Kept before the credit is sent: if the app stops in between, the next run still knows the
    // buyer and the pack for this transaction.
    m_uncredited.Keep({response->m_buyer, id, *response->m_transactionId, response->m_credit});
    SendCredit(*response);
    // Pending even if the credit went out, as its confirmation is made in OnCredited. The record
    // may already be erased by now, so response must not be used after SendCredit.
    return PurchaseProcessingResult::Pending;
}

void Purchaser::OnPurchaseFailed(const Product& a_product, PurchaseFailureReason a_reason) {
    PurchaseReponse* response = Matching(a_product);
    // A purchase already paid for cannot fail any more; its credit is on its way.
    if (response == nullptr || response->m_paid) return;
    // The actions run from the record taken out: either may ask for another purchase.
    const PurchaseReponse failed = std::move(*response);
    Erase(failed.m_ticket);
    // A cancellation goes to the cancel action alone; without one it ends silently and is not
    // reported as a failure.
    if (a_reason == PurchaseFailureReason::UserCancelled) {
        if (failed.m_cancelAction) failed.m_cancelAction();
    } else if (failed.m_failureAction) {
        failed.m_failureAction("OnPurchaseFailed: FAIL. Product: '" + a_product.Definition().m_storeSpecificId +
                               "', PurchaseFailureReason: " + std::string(platform::purchasing::NameOf(a_reason)));
    }
}

// Credits ------------------------------------------------------------------------------------------------

void Purchaser::OnSignedIn(const backend::ApplicationDTO& /*a_application*/) {
    // Set before sending, because SendCredit turns back while it is false.
    m_signedInThisRun = true;
    SendCreditsOfSignedInPlayer();
}

void Purchaser::SendCreditsOfSignedInPlayer() {
    // By ticket: a credit answered at once changes the list.
    std::vector<std::uint64_t> tickets;
    tickets.reserve(m_responses.size());
    for (const PurchaseReponse& response : m_responses)
        tickets.push_back(response.m_ticket);
    // With tickets 1, 2 and 3, an immediate credit for 1 erases that record, yet 2 and 3 are still
    // found; a ticket whose record has gone is skipped.
    for (const std::uint64_t ticket : tickets)
        if (PurchaseReponse* response = WithTicket(ticket)) SendCredit(*response);
}

// Sends the credit if the record is paid, has no request under way and belongs to the player
// signed in during this run. Otherwise it returns without a report and leaves the record for a
// later call, so callers need not check first.
void Purchaser::SendCredit(PurchaseReponse& a_response) {
    if (!a_response.m_paid || a_response.m_creditSent) return;
    // The player stored from the last run is not signed in until the silent re-login: a credit before it is
    // refused as not authorised, which sends the player to the welcome screen.
    if (!m_signedInThisRun) return;
    const std::optional<backend::AuthenticatedPlayer> signedIn = m_session.WhoIsLogged();
    // The request passes no buyer id, so a pack bought by one player must wait while another is
    // signed in.
    if (!signedIn || signedIn->PlayerId() != a_response.m_buyer) return;
    // Set before Send: a failure answered within the call resets it in OnCreditFailed, and setting
    // it afterwards would block the retry.
    a_response.m_creditSent = true;
    // The callbacks carry the ticket and not the record, which may have moved or been erased when
    // the answer comes.
    const std::uint64_t ticket = a_response.m_ticket;
    a_response.m_credit.Send(
        *m_gateway, backend::StorePayment::InMarket(*a_response.m_transactionId, a_response.m_paid->Receipt()),
        engine::BindToLifetime(m_lifetime,
                               [this, ticket](const std::int32_t& a_count) { OnCredited(ticket, a_count); }),
        engine::BindToLifetime(m_lifetime,
                               [this, ticket](const std::string& a_error) { OnCreditFailed(ticket, a_error); }));
}

void Purchaser::OnCredited(std::uint64_t a_ticket, std::int32_t a_count) {
    PurchaseReponse* response = WithTicket(a_ticket);
    if (response == nullptr) return;
    // Taken out of the list before the actions run, so they can start another purchase, and a
    // second answer for this ticket finds nothing.
    const PurchaseReponse credited = std::move(*response);
    Erase(a_ticket);
    // The store first: a pack still booked here is only asked for again, and the backend gives it once.
    m_store.ConfirmPendingPurchase(*credited.m_paid);
    m_uncredited.Forget(*credited.m_transactionId);
    engine::Log::Message("Purchaser: the backend credited the purchase of '" + credited.m_productId + "'");
    // The success action is missing for a purchase reloaded from an earlier run or one whose
    // failure was already reported; m_onLateCredit is raised for these instead.
    if (credited.m_successAction)
        credited.m_successAction(a_count);
    else
        m_onLateCredit.Raise();
}

void Purchaser::OnCreditFailed(std::uint64_t a_ticket, const std::string& a_error) {
    PurchaseReponse* response = WithTicket(a_ticket);
    if (response == nullptr) return;
    // Reopens the record for SendCredit. Its payment and its entry in m_uncredited stay, so the
    // next sign-in of the buyer can send the same transaction again.
    response->m_creditSent = false;
    // The caller hears of this purchase once; a later credit only shows in the counts.
    const Failed failure = std::exchange(response->m_failureAction, {});
    response->m_successAction = {};
    response->m_cancelAction = {};
    engine::Log::Warning("Purchaser: the backend has not credited the purchase of '" + response->m_productId +
                         "' yet (" + a_error + "); it is asked for again when its buyer next signs in");
    // Called last, when the record is no longer needed: the caller may start another purchase from
    // here and change the list.
    if (failure) failure(a_error);
}

} // namespace store
