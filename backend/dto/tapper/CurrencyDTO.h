#pragma once

#include <string>
#include <utility>

#include "engine/json/FieldList.h"

namespace backend {

// A currency of a multiplayer mini-game: its picture and an amount.
class CurrencyDTO {
public:
    CurrencyDTO() = default;
    CurrencyDTO(std::string a_imageId, int a_amount) : m_imageId(std::move(a_imageId)), m_amount(a_amount) {}

    // Fields
    [[nodiscard]] const std::string& ImageId() const { return m_imageId; }
    [[nodiscard]] int Amount() const { return m_amount; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("imageId", &CurrencyDTO::m_imageId),
                                       Field("amount", &CurrencyDTO::m_amount));
    }
    bool operator==(const CurrencyDTO&) const = default;

private:
    std::string m_imageId;
    int m_amount{};
};

} // namespace backend
