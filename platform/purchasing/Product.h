#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform::purchasing {

// How the app store treats a product once bought; the game sells consumables only.
enum class ProductType { Consumable, NonConsumable };

// A product as the game registers it: its id and the id the app store knows it by.
struct ProductDefinition {
    std::string m_id;
    std::string m_storeSpecificId;
    ProductType m_type{ProductType::Consumable};
};

// A product of the app store's collection, or one purchase of it as the store reports it: the purchase's own
// transaction id, given when it starts, and the receipt that proves the payment once the store has taken it.
class Product {
public:
    explicit Product(ProductDefinition a_definition) : m_definition(std::move(a_definition)) {}

    [[nodiscard]] const ProductDefinition& Definition() const { return m_definition; }
    [[nodiscard]] bool AvailableToPurchase() const { return m_availableToPurchase; }
    void SetAvailableToPurchase(bool a_available) { m_availableToPurchase = a_available; }

    // Nothing for a product of the collection.
    [[nodiscard]] const std::optional<std::string>& TransactionId() const { return m_transactionId; }
    // Empty until the payment is taken.
    [[nodiscard]] const std::string& Receipt() const { return m_receipt; }

    // This product as the purchase with that transaction id and receipt.
    [[nodiscard]] Product AsPurchase(std::string a_transactionId, std::string a_receipt = {}) const {
        Product purchase(*this);
        purchase.m_transactionId = std::move(a_transactionId);
        purchase.m_receipt = std::move(a_receipt);
        return purchase;
    }

private:
    ProductDefinition m_definition;
    bool m_availableToPurchase{true};
    std::optional<std::string> m_transactionId;
    std::string m_receipt;
};

} // namespace platform::purchasing
