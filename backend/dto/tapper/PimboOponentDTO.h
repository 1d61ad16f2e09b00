/*
 * Describes whom the player faces: a name, the accessories worn and a difficulty. The values can
 * be filled through Fields() or replaced one at a time by the setters, and the getters hand out
 * the strings and lists by reference.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/json/FieldList.h"

namespace backend {

// The opponent of a tournament game, with the outfit its Pimbo is dressed in.
class PimboOponentDTO {
public:
    // Fields
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const std::vector<StoreItemIdentifier>& DressedAccessories() const { return m_dressedAccessories; }
    [[nodiscard]] int Difficulty() const { return m_difficulty; }

    void SetUserName(std::string a_userName) { m_userName = std::move(a_userName); }
    // Replaces the full outfit and does not add to it; an empty vector undresses the opponent.
    // References taken earlier from DressedAccessories() show the new list, but references to its
    // old elements must not be kept.
    void SetDressedAccessories(std::vector<StoreItemIdentifier> a_accessories) {
        m_dressedAccessories = std::move(a_accessories);
    }
    void SetDifficulty(int a_difficulty) { m_difficulty = a_difficulty; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("userName", &PimboOponentDTO::m_userName),
                                       Field("dressedAccessories", &PimboOponentDTO::m_dressedAccessories),
                                       Field("difficulty", &PimboOponentDTO::m_difficulty));
    }
    // The accessories are compared in order, so the same items in another order make two opponents
    // unequal.
    bool operator==(const PimboOponentDTO&) const = default;

private:
    std::string m_userName;
    std::vector<StoreItemIdentifier> m_dressedAccessories;
    int m_difficulty{};
};

} // namespace backend
