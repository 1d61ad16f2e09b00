/*
 * Keeps the unsent reports in m_reports and mirrors them to the preference store. The list is read
 * once, at construction; after that Keep and Forget change it by client request id and Save writes
 * it whole.
 */
#include "services/reports/UnsentReports.h"

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "frame/storage/KeyedRecords.h"

namespace services {

// Read uses m_storage, so that member has to stay declared before m_reports.
UnsentReports::UnsentReports() : m_reports(Read()) {}

std::vector<UnsentReport> UnsentReports::Read() {
    try {
        std::vector<UnsentReport> stored = m_storage.Get(KEY).value_or(Stored{}).m_reports;
        // Without its player or its id a report could go to the wrong account or be counted twice.
        std::erase_if(stored, [](const UnsentReport& a_report) {
            return a_report.m_player.empty() || a_report.m_clientRequestId.empty();
        });
        return stored;
    } catch (const engine::json::JsonError& a_error) {
        m_storage.Remove(KEY);
        engine::Log::Warning("UnsentReports: the reports still to send could not be read (" +
                             std::string(a_error.what()) + "); they are dropped");
        return {};
    }
}

void UnsentReports::Keep(const UnsentReport& a_report) {
    frame::ReplaceOrAppend(m_reports, a_report, &UnsentReport::m_clientRequestId);
    Save();
}

void UnsentReports::Forget(std::string_view a_clientRequestId) {
    // An unknown id changes nothing and writes nothing.
    if (frame::EraseByKey(m_reports, a_clientRequestId, &UnsentReport::m_clientRequestId)) Save();
}

void UnsentReports::Save() {
    // An empty list removes the key, which Read takes as no reports.
    if (m_reports.empty())
        m_storage.Remove(KEY);
    else
        m_storage.Save(KEY, Stored{m_reports});
}

} // namespace services
