#pragma once
// Test helper: the profile screens' scene with a logged player, a recording player manager, a held media
// manager, a fiscal-data gateway whose answer the test gives, and the edit model built over them.
//
//   class MyEditTest : public home::test::ProfileEditScene {};
//   auto model = NewModel();                 // the logged player's record
//   m_fiscal->AnswerData(store::FiscalDataStatus::Validated);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "engine/core/DeviceClock.h"
#include "engine/json/Json.h"
#include "home/profile/ZVKProfileEditViewModel.h"
#include "platform/nativeplugins/NativeGallery.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/utils/ScopedRegionalSettings.h"
#include "tests/home/profile/ProfileScreenScene.h"
#include "tests/home/widgets/HeldMediaManager.h"
#include "tests/home/widgets/RecordingPlayerManager.h"

namespace home::test {

class ProfileEditScene : public ProfileScreenScene {
protected:
    // 2026-06-15 12:00 UTC: the youngest birthday allowed is 2012-06-15.
    static constexpr std::int64_t NOW_MS{1781524800000};

    ProfileEditScene() {
        m_calendar.Set(engine::DeviceClock::FromUnixMilliseconds(NOW_MS));
        platform::nativeplugins::NativeGallery::Reset();
        m_player.SetUserName("ana");
        m_player.SetEmail("ana@example.org");
        m_player.SetGenre("female");
        m_player.SetBirthday(631152000000.0); // 1990-01-01 00:00 UTC
        m_session.m_logged = m_player;
    }
    ~ProfileEditScene() override { platform::nativeplugins::NativeGallery::Reset(); }

    [[nodiscard]] std::unique_ptr<ZVKProfileEditViewModel> NewModel(std::optional<backend::ProfileData> a_data = {}) {
        m_session.m_logged = m_player;
        auto players = std::make_unique<RecordingPlayerManager>();
        m_players = players.get();
        auto media = std::make_unique<HeldMediaManager>();
        m_media = media.get();
        auto fiscal = std::make_shared<frame::test::FakeFiscalDataGateway>();
        m_fiscal = fiscal.get();
        return std::make_unique<ZVKProfileEditViewModel>(m_session, std::move(players), std::move(media),
                                                         std::move(fiscal), std::move(a_data), m_navigator,
                                                         std::make_unique<frame::test::FakeARManager>(m_record));
    }

    // Local time is not UTC, so that a conversion missed shows.
    frame::ScopedRegionalSettings m_regional{"en-GB", "Europe/Madrid"};
    engine::DeviceClock::Override m_calendar;
    backend::AuthenticatedPlayer m_player;
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    RecordingPlayerManager* m_players{};
    HeldMediaManager* m_media{};
    frame::test::FakeFiscalDataGateway* m_fiscal{};
};

} // namespace home::test
