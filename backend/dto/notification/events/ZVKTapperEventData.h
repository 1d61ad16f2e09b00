#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/json/FieldList.h"

namespace services {

// What the tournament-activated and tournament-finished server events share: the tournament now current,
// the one whose results are pending, and whether there are results to collect.
class ZVKTapperEventData {
public:
    // Fields
    [[nodiscard]] const std::string& CurrentTapperId() const { return m_currentTapperId; }
    [[nodiscard]] const std::string& PendingTapperId() const { return m_pendingTapperId; }
    [[nodiscard]] bool PendingResults() const { return m_pendingResults; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("currentTapperId", &ZVKTapperEventData::m_currentTapperId),
                                       Field("pendingTapperId", &ZVKTapperEventData::m_pendingTapperId),
                                       Field("pendingResults", &ZVKTapperEventData::m_pendingResults));
    }
    bool operator==(const ZVKTapperEventData&) const = default;

protected:
    ZVKTapperEventData() = default;
    ZVKTapperEventData(std::string a_currentTapperId, std::string a_pendingTapperId, bool a_pendingResults);

    // a_prefix + currentTapperId + "_" + pendingTapperId + "_" + pendingResults.
    [[nodiscard]] std::string PrintedText(std::string_view a_prefix) const;

private:
    std::string m_currentTapperId;
    std::string m_pendingTapperId;
    bool m_pendingResults{};
};

// A tournament was activated.
class ZVKActivatedTapperEventData : public ZVKTapperEventData {
public:
    ZVKActivatedTapperEventData() = default;
    ZVKActivatedTapperEventData(std::string a_currentTapperId, std::string a_pendingTapperId, bool a_pendingResults)
        : ZVKTapperEventData(std::move(a_currentTapperId), std::move(a_pendingTapperId), a_pendingResults) {}

    // "ActivatedTapperResponse_" + currentTapperId + "_" + pendingTapperId + "_" + True or False.
    [[nodiscard]] std::string ToString() const { return PrintedText("ActivatedTapperResponse_"); }

    bool operator==(const ZVKActivatedTapperEventData&) const = default;
};

// A tournament finished.
class ZVKFinishedTapperEventData : public ZVKTapperEventData {
public:
    ZVKFinishedTapperEventData() = default;
    ZVKFinishedTapperEventData(std::string a_currentTapperId, std::string a_pendingTapperId, bool a_pendingResults)
        : ZVKTapperEventData(std::move(a_currentTapperId), std::move(a_pendingTapperId), a_pendingResults) {}

    // "FinishedTapperEventData_" + currentTapperId + "_" + pendingTapperId + "_" + True or False.
    [[nodiscard]] std::string ToString() const { return PrintedText("FinishedTapperEventData_"); }

    bool operator==(const ZVKFinishedTapperEventData&) const = default;
};

} // namespace services
