/*
 * Fills the pop-up from its model and turns button clicks into model calls. The first run
 * subscribes to the model's close event, wires the buttons and sets texts, icon, sound and
 * optional parts. Closing goes round through the model: the close button calls Close, the model
 * raises OnClose, and OnClickClose destroys the object. Dispose takes the subscription back. The
 * FieldKind functions at the end read the settings from a template and remap their scene
 * references on a copy.
 */
#include "frame/ui/ZVKMonoPopUpRetry.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "frame/ui/OptionalControls.h"
#include "frame/ui/ReferenceRecordKind.h"

namespace frame {
namespace {

// Switches the label component itself, where SetShown would deactivate a whole scene object. A
// label that is not set is skipped.
void SetLabelEnabled(const engine::Ref<engine::ui::Label>& a_label, bool a_enabled) {
    if (engine::ui::Label* label = a_label.Get()) label->SetEnabled(a_enabled);
}

} // namespace

std::shared_ptr<const engine::Template> ZVKMonoPopUpRetry::LoadTemplate() {
    return engine::Resources::Load(TEMPLATE_PATH);
}

void ZVKMonoPopUpRetry::OnFirstRun() {
    ZVKPopUpRetryModel& model = Model();
    // Dispose removes this handler by building an equal one, so both Bind calls must name the same
    // method and the same object.
    model.OnClose().Add(ZVKPopUpRetryModel::CloseHandler::Bind<&ZVKMonoPopUpRetry::OnClickClose>(*this));
    // The model is shared with this pop-up, which outlives its own buttons' clicks.
    if (engine::ui::Button* interact = m_settings.Interact.Get())
        interact->OnClick().AddListener(GetLifetime(), [&model] { model.InteractAction(); });
    // The click asks the model to close instead of destroying the pop-up directly, so that a
    // creator listening to OnClose hears it as well.
    if (engine::ui::Button* close = m_settings.Close.Get())
        close->OnClick().AddListener(GetLifetime(), [&model] { model.Close(); });

    // The texts are copied once, here, and nothing in this class follows later changes, so the
    // model must be complete before the pop-up first runs.
    SetText(m_settings.Title, model.Title());
    SetText(m_settings.SubTitle, model.SubTitle());
    SetText(m_settings.Info, model.Info());
    SetText(m_settings.Btn1, model.Btn1());

    engine::ui::Image* icon = m_settings.Icon.Get();
    if (icon != nullptr) {
        // SpriteOf gives null for an unlisted state or a sprite the template left out; the image
        // then keeps the sprite it already has.
        if (std::shared_ptr<engine::Sprite> sprite = SpriteOf(model.IconState())) icon->SetSprite(std::move(sprite));
    }
    const RetrailState state = model.State();
    // Just the two plain accepted states play the clip. CodeAceptedButFull,
    // InvitationAceptedButFull and the Info* states open without it.
    if ((state == RetrailState::CodeAcepted || state == RetrailState::InvitationAcepted) && m_settings.m_source)
        m_settings.m_source->PlayOneShot(m_musicInvitation);
    if (engine::ui::Image* closeButton = m_settings.CloseBtn.Get()) closeButton->SetEnabled(model.HaveCloseBtn());
    SetLabelEnabled(m_settings.InfoBot, IsInfoState(state));
    // Comes after the sprite is chosen, because the native size is that of the sprite the image
    // holds at this moment.
    if (icon != nullptr) icon->SetNativeSize();
}

std::shared_ptr<engine::Sprite> ZVKMonoPopUpRetry::SpriteOf(RetrailImageState a_state) const {
    switch (a_state) {
    case RetrailImageState::New:
        return m_settings.New;
    case RetrailImageState::Retrail:
        return m_settings.Retrail;
    case RetrailImageState::Contact:
        return m_settings.Contact;
    case RetrailImageState::NoLives:
        return m_settings.NoLives;
    }
    // Any other value keeps the template's sprite.
    return nullptr;
}

void ZVKMonoPopUpRetry::Hide() {
    Object().SetActive(false);
}

void ZVKMonoPopUpRetry::HideBackground() {
    if (engine::ui::Image* background = m_settings.Background.Get()) background->SetEnabled(false);
}

// Reached through the model's OnClose rather than from a button, so closing from code and closing
// by a click end the same way.
void ZVKMonoPopUpRetry::OnClickClose() {
    engine::Destroy(Object());
}

void ZVKMonoPopUpRetry::Dispose() {
    // A pop-up can be disposed before Construct has given it a model; then there is no
    // subscription to remove.
    if (HasModel())
        Model().OnClose().Remove(ZVKPopUpRetryModel::CloseHandler::Bind<&ZVKMonoPopUpRetry::OnClickClose>(*this));
    // Last: what was kept alive may be the model's last other owner, and may finish now.
    const std::shared_ptr<const void> kept = std::move(m_keptAlive);
}

} // namespace frame

void engine::FieldKind<frame::ZVKMonoPopUpRetry::Settings>::Read(const Json& a_json,
                                                                 frame::ZVKMonoPopUpRetry::Settings& a_value,
                                                                 const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::AssetMember;
    using frame::ReferenceMember;
    // Keys are compared exactly: "Close" is the button and "CloseBtn" the image. A member added to
    // Settings needs an entry here, or its key fails the read as unknown. A JSON null resets all
    // fifteen members listed.
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "the retry pop-up's settings", ReferenceMember<ui::Label>{"Title", a_value.Title},
        ReferenceMember<ui::Label>{"SubTitle", a_value.SubTitle}, ReferenceMember<ui::Label>{"Info", a_value.Info},
        ReferenceMember<ui::Label>{"Btn1", a_value.Btn1}, ReferenceMember<ui::Label>{"InfoBot", a_value.InfoBot},
        ReferenceMember<ui::Image>{"Icon", a_value.Icon}, ReferenceMember<ui::Image>{"Background", a_value.Background},
        ReferenceMember<ui::Image>{"CloseBtn", a_value.CloseBtn}, AssetMember<Sprite>{"New", a_value.New},
        AssetMember<Sprite>{"Retrail", a_value.Retrail}, AssetMember<Sprite>{"Contact", a_value.Contact},
        AssetMember<Sprite>{"NoLives", a_value.NoLives}, ReferenceMember<ui::Button>{"Close", a_value.Close},
        ReferenceMember<ui::Button>{"Interact", a_value.Interact},
        ReferenceMember<AudioSource>{"m_source", a_value.m_source});
}

void engine::FieldKind<frame::ZVKMonoPopUpRetry::Settings>::Remap(frame::ZVKMonoPopUpRetry::Settings& a_value,
                                                                  const CloneContext& a_context) {
    // Lists the eleven scene references and leaves out the four sprites, which are shared assets.
    // A new Ref in Settings must be added here too, or it would not be remapped to the copy's own
    // control.
    frame::RemapReferenceRecord(a_context, a_value.Title, a_value.SubTitle, a_value.Info, a_value.Btn1, a_value.InfoBot,
                                a_value.Icon, a_value.Background, a_value.CloseBtn, a_value.Close, a_value.Interact,
                                a_value.m_source);
}
