#pragma once
// Test helper: what the wallet's model is built over: the preference store, a navigator stub, a logged
// player with an e-mail address, collected analytics, a scripted wallet gateway and a recording player
// manager.
//
//   WalletModelServices services;
//   auto model = services.NewModel();
//   services.m_wallet->AnswerWallet(wallet);

#include <memory>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "store/wallet/ZVKWalletViewModel.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/store/wallet/ScriptedWalletGateway.h"
#include "tests/support/InstalledPreferences.h"

namespace store::test {

struct WalletModelServices {
    WalletModelServices() {
        backend::AuthenticatedPlayer player;
        player.SetEmail("ana@example.org");
        m_session.m_logged = player;
    }

    // A model over these services; m_players watches its player manager.
    [[nodiscard]] std::unique_ptr<ZVKWalletViewModel> NewModel() {
        auto players = std::make_unique<home::test::RecordingPlayerManager>();
        m_players = players.get();
        return std::make_unique<ZVKWalletViewModel>(frame::NavigateFrom::Home, m_navigator, m_session, m_wallet,
                                                    std::make_shared<frame::test::FakeFiscalDataGateway>(),
                                                    std::move(players));
    }

    tests::InstalledPreferences m_preferences;
    frame::test::NavigatorStub m_navigator;
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    frame::test::InstalledAnalytics m_analytics;
    std::shared_ptr<ScriptedWalletGateway> m_wallet{std::make_shared<ScriptedWalletGateway>()};
    home::test::RecordingPlayerManager* m_players{};
};

} // namespace store::test
