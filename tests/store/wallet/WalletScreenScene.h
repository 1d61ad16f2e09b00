#pragma once
// Test helper: the wallet screen's running scene with the store's screens, the frame's components and the
// home widgets registered, over the wallet model's test services. It opens the shipped template as the
// navigator does.
//
//   class MyWalletTest : public store::test::WalletScreenScene {};
//   OpenWallet();
//   AnswerWallet(12.5F, 10.0F, FiscalDataStatus::Validated);
//   ClickAt("Main/ClaimBtn");

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/FrameComponents.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "store/StoreScreens.h"
#include "store/wallet/ZVKWalletView.h"
#include "tests/home/widgets/HomeWidgetScene.h"
#include "tests/store/wallet/WalletModelServices.h"

namespace store::test {

class WalletScreenScene : public home::test::HomeWidgetScene, protected WalletModelServices {
protected:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Views/WalletUIView"};

    WalletScreenScene() {
        frame::RegisterFrameComponents();
        RegisterStoreScreens();
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
    }
    ~WalletScreenScene() override { frame::ZVKApplicationConfiguration::SetNavigator(nullptr); }

    // The screen, constructed and shown; it asks the wallet and the first history page.
    ZVKWalletView& OpenWallet() {
        auto players = std::make_unique<home::test::RecordingPlayerManager>();
        m_players = players.get();
        m_view = &OpenScreen<ZVKWalletView>(
            TEMPLATE_PATH, std::make_unique<ZVKWalletViewModel>(
                               frame::NavigateFrom::Home, m_navigator, m_session, m_wallet,
                               std::make_shared<frame::test::FakeFiscalDataGateway>(), std::move(players)));
        m_screen = m_view->Object();
        return *m_view;
    }

    void AnswerWallet(float a_pending, float a_minimum, FiscalDataStatus a_status, bool a_transferring = false) {
        m_wallet->AnswerWallet(backend::WalletDTO(0.0F, a_pending, 0.0F, a_minimum, a_transferring, a_status));
        m_runtime.Step();
    }

    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) const {
        engine::SceneObject* found = m_screen->Find(a_path);
        if (found == nullptr) throw std::runtime_error("no object " + std::string(a_path) + " on the wallet");
        return *found;
    }
    [[nodiscard]] std::string Text(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] engine::Color ColorOf(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Label>()->GetColor();
    }
    [[nodiscard]] bool Shown(std::string_view a_path) const { return At(a_path).ActiveInHierarchy(); }
    [[nodiscard]] bool Interactable(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Button>()->IsInteractable();
    }
    void ClickAt(std::string_view a_path) { Click(At(a_path)); }

    ZVKWalletView* m_view{};
    engine::Ref<engine::SceneObject> m_screen{};
};

} // namespace store::test
