#pragma once
// Test helpers for the main game: a tournament manager that records the backend calls and keeps each
// report's callbacks for the test to answer, a defence that records what the game asks of it, and a
// server result of a league.

#include <string>
#include <utility>
#include <vector>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/managers/ITapperManager.h"
#include "tapgame/defences/Defense.h"

namespace tapgame::test {

// Records the backend calls into the shared record and keeps each report's callbacks for the test to answer.
class RecordingTapperManager final : public services::ITapperManager {
public:
    struct SentReport {
        backend::ParticipationReport m_report;
        std::string m_clientRequestId;
        backend::Success<backend::FinishedParticipationDTO> m_success;
        backend::TextFailure m_failure;
    };

    explicit RecordingTapperManager(std::vector<std::string>& a_calls) : m_calls(a_calls) {}

    void SendParticipationReport(backend::ParticipationReport a_report, std::string a_clientRequestId,
                                 backend::Success<backend::FinishedParticipationDTO> a_success,
                                 backend::TextFailure a_failure) override {
        m_calls.push_back("report");
        m_reports.push_back(
            {std::move(a_report), std::move(a_clientRequestId), std::move(a_success), std::move(a_failure)});
    }
    void KeepParticipationReport(backend::ParticipationReport a_report, std::string a_clientRequestId) override {
        m_calls.push_back("keep report");
        m_kept.push_back({std::move(a_report), std::move(a_clientRequestId), {}, {}});
    }
    void ScoreHit(backend::TextFailure a_failure) override {
        m_calls.push_back("ScoreHit");
        m_scoreHitFailures.push_back(std::move(a_failure));
    }

    std::vector<SentReport> m_reports;
    std::vector<SentReport> m_kept;
    std::vector<backend::TextFailure> m_scoreHitFailures;

private:
    std::vector<std::string>& m_calls;
};

// Writes "NAME.Preload", "NAME.Initialize", "NAME.Update" and "NAME.KillAndRestart" into the shared record.
class RecordingDefense final : public Defense {
public:
    RecordingDefense(std::vector<std::string>& a_calls, std::string a_name)
        : m_calls(a_calls), m_name(std::move(a_name)) {}

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Shrink; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override {
        Record("Preload");
        return a_query;
    }
    void Update() override { Record("Update"); }
    void KillAndRestart() override { Record("KillAndRestart"); }

protected:
    void Initialization(MainGameModel& /*a_mainGameModel*/) override { Record("Initialize"); }

private:
    void Record(const char* a_call) { m_calls.push_back(m_name + "." + a_call); }

    std::vector<std::string>& m_calls;
    std::string m_name;
};

inline backend::FinishedParticipationDTO ServerResult(int a_league) {
    return backend::FinishedParticipationDTO(7, 100, 60, a_league, 3, backend::DailyParticipationPrize());
}

} // namespace tapgame::test
