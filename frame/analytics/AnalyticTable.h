#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frame/analytics/Analytic.h"

namespace frame {

// One area's fixed analytics vocabulary: an event per action, all of the area's category, reached by the
// area's action enumeration.
//
//   MyAnalytics::Home()[HomeAction::ButtonTournament].Send();
//
// The events are built once, in the enumeration's order, and shared by every sender. Identity type.
template <typename Action> class AnalyticTable {
public:
    struct Entry {
        Action m_action;
        std::string_view m_text;
    };

    AnalyticTable(const AnalyticTable&) = delete;
    AnalyticTable& operator=(const AnalyticTable&) = delete;

    [[nodiscard]] const std::string& Category() const noexcept { return m_category; }
    [[nodiscard]] std::size_t Count() const noexcept { return m_events.size(); }
    [[nodiscard]] Analytic& operator[](Action a_action) { return m_events.at(static_cast<std::size_t>(a_action)); }

    // Whether entry i names action i, so that the texts line up with the enumeration.
    template <std::size_t Count>
    [[nodiscard]] static consteval bool InDeclarationOrder(const std::array<Entry, Count>& a_entries) {
        for (std::size_t index = 0; index < Count; ++index)
            if (static_cast<std::size_t>(a_entries[index].m_action) != index) return false;
        return true;
    }

protected:
    template <std::size_t Count>
    AnalyticTable(std::string_view a_category, const std::array<Entry, Count>& a_entries) : m_category(a_category) {
        m_events.reserve(Count);
        for (const Entry& entry : a_entries)
            m_events.push_back(CreateInstance(entry.m_text));
    }
    ~AnalyticTable() = default;

    [[nodiscard]] Analytic CreateInstance(std::string_view a_action) const {
        return Analytic(m_category, std::string(a_action));
    }

private:
    std::string m_category;
    std::vector<Analytic> m_events{};
};

} // namespace frame
