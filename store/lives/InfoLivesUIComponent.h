#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace store {

// The lives panel's details: free lives out of three, extra lives, an icon for none or some, and a button
// that shares the player's invitation code to earn more.
//
//   InfoLivesUIComponent& info = *engine::Instantiate(infoTemplate, parent).GetComponent<InfoLivesUIComponent>();
//   info.FreeLivesCount()->SetText("2/3");
//   info.ChangeIcon(5);
//   info.InitShareUtility(lives.InvitationCode());
//
// Its back button, bound when it first runs, destroys it. Main thread only.
class InfoLivesUIComponent final : public engine::CopyableComponent<InfoLivesUIComponent> {
public:
    InfoLivesUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = InfoLivesUIComponent;
        return engine::json::FieldList(Field("m_backBtn", &Self::m_backBtn), Field("m_inviteBtn", &Self::m_inviteBtn),
                                       Field("m_titleLiveCount", &Self::m_titleLiveCount),
                                       Field("m_freeLivesCount", &Self::m_freeLivesCount),
                                       Field("m_extraLivesCount", &Self::m_extraLivesCount),
                                       Field("m_icon", &Self::m_icon), Field("m_sprite", &Self::m_sprite));
    }

    [[nodiscard]] engine::ui::Label* TitleLiveCount() const { return m_titleLiveCount.Get(); }
    [[nodiscard]] engine::ui::Label* FreeLivesCount() const { return m_freeLivesCount.Get(); }
    [[nodiscard]] engine::ui::Label* ExtraLivesCount() const { return m_extraLivesCount.Get(); }

    // Sprite 0 for no lives, sprite 1 for some.
    void ChangeIcon(int a_totalLives) const;
    // The invite button shares a_text from now on.
    void InitShareUtility(std::string a_text);
    // Sends the invite's analytics action and shares the invitation texts with a_text in them.
    static void Share(const std::string& a_text);

protected:
    void OnFirstRun() override;

private:
    void Close();

    engine::Ref<engine::ui::Button> m_backBtn;
    engine::Ref<engine::ui::Button> m_inviteBtn;
    engine::Ref<engine::ui::Label> m_titleLiveCount;
    engine::Ref<engine::ui::Label> m_freeLivesCount;
    engine::Ref<engine::ui::Label> m_extraLivesCount;
    engine::Ref<engine::ui::Image> m_icon;
    std::vector<engine::AssetRef<engine::Sprite>> m_sprite;
};

} // namespace store
