#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/profile/ZVKProfileMainViewModel.h"
#include "tournament/rankings/PublicProfileUIComponent.h"

namespace home {

// The profile hub ("ProfileMain"): the logged player's public-profile card and three sections that lead
// to the profile edit, the settings and the wallet. Back, by button or device key, leads home.
//
//   Navigator().Profile();     // the navigator builds the model and opens the template
//
// The card is made from its template under the anchor when the screen is constructed and shows every
// value of the model's profile, the empty record first. Main thread only.
class ZVKProfileMainView final
    : public engine::CopyableComponent<ZVKProfileMainView, frame::ZVKViewBase<ZVKProfileMainViewModel>> {
public:
    // One section of the hub: its object, and the button and icon that open it.
    struct Section {
        engine::Ref<engine::SceneObject> Parent;
        engine::Ref<engine::ui::Button> Button;
        engine::Ref<engine::ui::Button> ButtonIcon;
    };

    ZVKProfileMainView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKProfileMainView;
        return engine::json::FieldList(
            Field("SectionWallet", &Self::m_sectionWallet), Field("SectionProfile", &Self::m_sectionProfile),
            Field("SectionSettings", &Self::m_sectionSettings), Field("BtnBack", &Self::m_btnBack),
            Field("PublicProfile", &Self::m_publicProfileTemplate),
            Field("PublicProfileAnchor", &Self::m_publicProfileAnchor));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { Model().GoBack(); }

    // The card made for the screen; null before construction or once it was closed.
    [[nodiscard]] tournament::PublicProfileUIComponent* PublicProfile() const {
        return m_publicProfileUIComponent.Get();
    }

protected:
    void OnConstruct() override;

private:
    void ShowProfile(const backend::MyProfileDTO& a_profile);
    void OnBack() { BackButtonAction(); }
    void OnProfileSection() { Model().GoToEditProfile(); }
    void OnSettingsSection() { Model().GoToSettings(); }
    void OnWalletSection() { Model().GoToWallet(); }

    Section m_sectionWallet;
    Section m_sectionProfile;
    Section m_sectionSettings;
    engine::Ref<engine::ui::Button> m_btnBack;
    engine::TemplateRef m_publicProfileTemplate;
    engine::Ref<engine::SceneObject> m_publicProfileAnchor;
    engine::Ref<tournament::PublicProfileUIComponent> m_publicProfileUIComponent;
};

} // namespace home

// Templates give a section as {"Parent": path, "Button": path, "ButtonIcon": path}.
template <> struct engine::FieldKind<home::ZVKProfileMainView::Section> {
    static void Read(const Json& a_json, home::ZVKProfileMainView::Section& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(home::ZVKProfileMainView::Section& a_value, const CloneContext& a_context);
};
