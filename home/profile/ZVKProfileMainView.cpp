/*
 * Connects the profile hub screen to its model. Construction binds the section buttons, builds the
 * public-profile card from its template, lets the model prepare it and then subscribes to the
 * model's profile, whose values ShowProfile copies into the card. The card has to exist before
 * that subscription, because the first value is delivered at once. The functions at the end read a
 * section's references from JSON and remap them on cloning.
 */
#include "home/profile/ZVKProfileMainView.h"

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/ReferenceRecordKind.h"

namespace home {
namespace {

// The handler is a template argument, so one helper serves every section. Button and icon share
// the handler, and a reference that resolves to null is skipped, so a section may have either one
// alone.
template <auto Method> void BindSection(const ZVKProfileMainView::Section& a_section, ZVKProfileMainView& a_view) {
    for (const engine::Ref<engine::ui::Button>* control : {&a_section.Button, &a_section.ButtonIcon})
        if (engine::ui::Button* button = control->Get())
            button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_view));
}

} // namespace

void ZVKProfileMainView::OnConstruct() {
    BindSection<&ZVKProfileMainView::OnProfileSection>(m_sectionProfile, *this);
    BindSection<&ZVKProfileMainView::OnSettingsSection>(m_sectionSettings, *this);
    BindSection<&ZVKProfileMainView::OnWalletSection>(m_sectionWallet, *this);
    if (engine::ui::Button* back = m_btnBack.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKProfileMainView::OnBack>(*this));

    if (m_publicProfileTemplate) {
        engine::SceneObject& card = engine::Instantiate(m_publicProfileTemplate, m_publicProfileAnchor.Get());
        if (auto* publicProfile = card.GetComponent<tournament::PublicProfileUIComponent>()) {
            m_publicProfileUIComponent = *publicProfile;
            Model().InitializePublicProfile(*publicProfile);
        }
    }
    // With NotifyOnSubscribe::Yes the current value arrives during this call; placed above the
    // card's creation, ShowProfile would find no card and drop it.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().ProfileDTO().Subscribe(
            frame::Listener<backend::MyProfileDTO>::Bind<&ZVKProfileMainView::ShowProfile>(*this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
}

void ZVKProfileMainView::ShowProfile(const backend::MyProfileDTO& a_profile) {
    tournament::PublicProfileUIComponent* card = m_publicProfileUIComponent.Get();
    // The reference is resolved again for each value, since the card may never have been made or
    // may have closed since the last one.
    if (card == nullptr) return;
    // The name comes from the model, not from a_profile, so a later profile changes the figures
    // but not the name. It fills both leading arguments.
    const std::string& name = Model().UserName();
    card->SetProfileData(name, name, a_profile.MoneyWon(), a_profile.MoneyDonated(),
                         static_cast<int>(a_profile.League()), a_profile.TappersPlayed(), a_profile.Difficulty(),
                         a_profile.Medals(), a_profile.TotalArcadeDudid());
}

} // namespace home

void engine::FieldKind<home::ZVKProfileMainView::Section>::Read(const Json& a_json,
                                                                home::ZVKProfileMainView::Section& a_value,
                                                                const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::ReferenceMember;
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a profile hub section",
                               ReferenceMember<SceneObject>{"Parent", a_value.Parent},
                               ReferenceMember<ui::Button>{"Button", a_value.Button},
                               ReferenceMember<ui::Button>{"ButtonIcon", a_value.ButtonIcon});
}

void engine::FieldKind<home::ZVKProfileMainView::Section>::Remap(home::ZVKProfileMainView::Section& a_value,
                                                                 const CloneContext& a_context) {
    // Keep this list in step with Read: a reference read there but left out here would not be
    // remapped in the clone.
    frame::RemapReferenceRecord(a_context, a_value.Parent, a_value.Button, a_value.ButtonIcon);
}
