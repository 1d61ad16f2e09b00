/*
 * Stores power-ups as plain values and ties their members to JSON keys. A game's power-ups travel
 * as an object holding the entries under "items", not as a bare array. Neither type has a setter:
 * the values come from a constructor or through the member pointers that Fields lists.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/json/FieldList.h"

namespace backend {

// A power-up taken into a game, with how many; the sub-category is the power-up's kind.
class TournamentPowerUp {
public:
    TournamentPowerUp() = default;
    // Takes four ints in a row, so two swapped arguments still compile. Nothing is checked: a zero
    // or negative amount is kept as given.
    TournamentPowerUp(int a_categoryId, int a_subcategoryId, int a_itemId, int a_amount)
        : m_categoryId(a_categoryId), m_subcategoryId(a_subcategoryId), m_itemId(a_itemId), m_amount(a_amount) {}

    // Fields
    [[nodiscard]] int CategoryId() const { return m_categoryId; }
    [[nodiscard]] int SubcategoryId() const { return m_subcategoryId; }
    [[nodiscard]] int ItemId() const { return m_itemId; }
    [[nodiscard]] int Amount() const { return m_amount; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("categoryId", &TournamentPowerUp::m_categoryId),
                                       Field("subcategoryId", &TournamentPowerUp::m_subcategoryId),
                                       Field("itemId", &TournamentPowerUp::m_itemId),
                                       Field("amount", &TournamentPowerUp::m_amount));
    }
    bool operator==(const TournamentPowerUp&) const = default;

private:
    int m_categoryId{};
    int m_subcategoryId{};
    int m_itemId{};
    int m_amount{};
};

// The power-ups of a game, sent as the attribute "powerUps" of "Tapper_CanPlayToTapper".
class TournamentPowerUpList {
public:
    TournamentPowerUpList() = default;
    // Takes the vector by value and moves it in, so a caller that hands over a temporary copies no
    // entry.
    explicit TournamentPowerUpList(std::vector<TournamentPowerUp> a_items) : m_items(std::move(a_items)) {}

    [[nodiscard]] const std::vector<TournamentPowerUp>& Items() const { return m_items; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("items", &TournamentPowerUpList::m_items));
    }
    // Compares the entries in order, so the same power-ups in another order are not equal.
    bool operator==(const TournamentPowerUpList&) const = default;

private:
    std::vector<TournamentPowerUp> m_items;
};

} // namespace backend
