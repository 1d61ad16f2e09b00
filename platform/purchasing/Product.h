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

// A product of the app store's collection. The store gives each started purchase a fresh transaction id
// and writes it here, so that its answer can be told apart from answers to earlier purchases.
class Product {
public:
    explicit Product(ProductDefinition a_definition) : m_definition(std::move(a_definition)) {}

    [[nodiscard]] const ProductDefinition& Definition() const { return m_definition; }
    [[nodiscard]] bool AvailableToPurchase() const { return m_availableToPurchase; }
    void SetAvailableToPurchase(bool a_available) { m_availableToPurchase = a_available; }
    // Nothing until a purchase of the product has started.
    [[nodiscard]] const std::optional<std::string>& TransactionId() const { return m_transactionId; }
    void SetTransactionId(std::string a_transactionId) { m_transactionId = std::move(a_transactionId); }

private:
    ProductDefinition m_definition;
    bool m_availableToPurchase{true};
    std::optional<std::string> m_transactionId;
};

} // namespace platform::purchasing
