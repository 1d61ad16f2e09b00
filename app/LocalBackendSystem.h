#pragma once
// The player's embedded backend: its database in the data folder, its clock the device's calendar clock,
// plugged into the backend SDK's system and connected at start, as the hosted service's SDK connects on its own.
//
//   LocalBackendSystem& backend = LocalBackendSystem::Install(session);   // the "localbackend" start-up step
//   backend.Service().GoDown();                                          // the "backend down" command
//   platform::backendsdk::BackendSdk& sdk = backend.Sdk();               // what the game sends through
//
// The backend's clock is the device's calendar moved on by what `clock +SECONDS` added, so that a script can
// reach a tournament's close or the next day without moving the device. At the posted-tasks stage of every
// frame, before the SDK dispatches, it lets the backend push the tournament changes that are due. Lives as
// long as the session's runtime. Main thread only.

#include <cstdint>
#include <memory>

#include "engine/core/FrameStage.h"

namespace localbackend {
class EmbeddedBackendService;
}

namespace platform::backendsdk {
class BackendSdk;
}

namespace app {

class PlayerSession;

// What the backend's clock is ahead of the device's calendar.
class BackendClockOffset {
public:
    [[nodiscard]] std::int64_t NowMs() const;
    void Advance(std::int64_t a_ms) { m_offsetMs += a_ms; }

private:
    std::int64_t m_offsetMs{};
};

class LocalBackendSystem : public engine::ISystem {
public:
    static LocalBackendSystem& Install(PlayerSession& a_session);
    // The installed one; throws CommandError when the player runs without it.
    [[nodiscard]] static LocalBackendSystem& Of(PlayerSession& a_session);

    LocalBackendSystem(localbackend::EmbeddedBackendService& a_service, platform::backendsdk::BackendSdk& a_sdk,
                       std::shared_ptr<BackendClockOffset> a_clock)
        : m_service(a_service), m_sdk(a_sdk), m_clock(std::move(a_clock)) {}

    [[nodiscard]] localbackend::EmbeddedBackendService& Service() const { return m_service; }
    [[nodiscard]] platform::backendsdk::BackendSdk& Sdk() const { return m_sdk; }
    // Moves the backend's clock on and gives its new time, in milliseconds since 1970-01-01 UTC.
    std::int64_t AdvanceClock(std::int64_t a_ms);

    void Run(engine::FrameStage a_stage) override;

private:
    // Both are owned by the runtime's backend SDK system, which lives as long as this one.
    localbackend::EmbeddedBackendService& m_service;
    platform::backendsdk::BackendSdk& m_sdk;
    // Shared with the backend, which reads it from the SDK's system.
    std::shared_ptr<BackendClockOffset> m_clock;
};

} // namespace app
