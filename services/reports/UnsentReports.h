#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/dto/tapper/ParticipationReport.h"
#include "engine/json/FieldList.h"
#include "frame/storage/ComplexLocalStorage.h"

namespace services {

// A tournament game's report the backend has not taken yet: whose game it was, the report and the client
// request id every send of it carries, so that a server which has counted it answers as it did.
struct UnsentReport {
    std::string m_player;
    std::string m_clientRequestId;
    backend::ParticipationReport m_report;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("player", &UnsentReport::m_player),
                                       Field("clientRequestId", &UnsentReport::m_clientRequestId),
                                       Field("report", &UnsentReport::m_report));
    }
    bool operator==(const UnsentReport&) const = default;
};

// The reports still to be sent, read from the preference store under "UnsentReports" when the book is made
// and written back at every change, so that a game whose life is paid is counted even when its report is
// refused with the session, or the app ends, before the backend takes it.
//
//   UnsentReports book;                                  // the app's one outbox keeps the only book
//   book.Keep({player.PlayerId(), clientRequestId, report});
//   book.Forget(clientRequestId);                        // once the backend has taken it
//
// Every write is durable when it returns. A stored list that cannot be read is dropped with a warning: a
// report lost this way is a game not counted, never one counted twice. Identity type; main thread.
class UnsentReports {
public:
    static constexpr std::string_view KEY{"UnsentReports"};

    UnsentReports();
    UnsentReports(const UnsentReports&) = delete;
    UnsentReports& operator=(const UnsentReports&) = delete;

    [[nodiscard]] const std::vector<UnsentReport>& Reports() const noexcept { return m_reports; }
    // Replaces the report of the same client request id, if any.
    void Keep(const UnsentReport& a_report);
    void Forget(std::string_view a_clientRequestId);

private:
    struct Stored {
        std::vector<UnsentReport> m_reports;

        static constexpr auto Fields() {
            return engine::json::FieldList(engine::json::Field("reports", &Stored::m_reports));
        }
    };

    [[nodiscard]] std::vector<UnsentReport> Read();
    void Save();

    frame::ComplexLocalStorage<Stored> m_storage;
    std::vector<UnsentReport> m_reports;
};

} // namespace services
