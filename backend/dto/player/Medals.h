#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// Medal counts (or, in the arcade thresholds, the scores or counts per medal).
class Medals {
public:
    Medals() = default;
    Medals(int a_bronze, int a_silver, int a_gold) : m_bronze(a_bronze), m_silver(a_silver), m_gold(a_gold) {}

    // Fields
    [[nodiscard]] int Bronze() const { return m_bronze; }
    [[nodiscard]] int Silver() const { return m_silver; }
    [[nodiscard]] int Gold() const { return m_gold; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("bronze", &Medals::m_bronze), Field("silver", &Medals::m_silver),
                                       Field("gold", &Medals::m_gold));
    }
    bool operator==(const Medals&) const = default;

private:
    int m_bronze{};
    int m_silver{};
    int m_gold{};
};

} // namespace backend
