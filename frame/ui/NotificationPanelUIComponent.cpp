/*
 * Turns a panel instance into a message, a yes/no question or a tick list. Each mode starts with
 * CommonSetting for the texts and the close cross, then colours the title, shows only the buttons
 * it needs and attaches the actions. In the tick list, a click on a line leads back to
 * UnlockWhenAllTicked, which reads the lines held in m_entries and locks or unlocks the accept
 * button. The FieldKind functions at the end read and remap the references of a button group.
 */
#include "frame/ui/NotificationPanelUIComponent.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "frame/ui/OptionalControls.h"
#include "frame/ui/ReferenceRecordKind.h"

namespace frame {
namespace {

// Bounds for both volume and pitch, a tenth either side of 1.
constexpr float MIN_VOICE = 0.9f;
constexpr float MAX_VOICE = 1.1f;

// Switches the object that carries the button; the group's background and graphic are not switched
// separately. A group without a button is left alone.
void SetShown(const NotificationPanelUIComponent::ButtonGroup& a_group, bool a_shown) {
    if (engine::ui::Button* button = a_group.Button()) button->Object().SetActive(a_shown);
}

} // namespace

std::shared_ptr<const engine::Template> NotificationPanelUIComponent::LoadTemplate() {
    return engine::Resources::Load(TEMPLATE_PATH);
}

void NotificationPanelUIComponent::InitNotification(const std::string& a_title, const std::string& a_description0,
                                                    const std::string& a_description1, const std::string& a_acceptText,
                                                    Action a_acceptAction, NotificationStyle a_style,
                                                    Action a_onClickExit, SoundType a_soundType) {
    CommonSetting(a_title, a_description0, a_description1, std::move(a_onClickExit));
    SetTitleColor(a_style.TitleColor());
    ShowOnly(&m_textButton);
    SetShown(m_checkList, false);
    SetStyle(m_textButton, a_style.ButtonColor());
    if (m_textButtonText) m_textButtonText->SetText(a_acceptText);
    AddClick(m_textButton, std::move(a_acceptAction));
    // Drawn before the invitation sound is played, so that the sound starts with the new volume
    // and pitch.
    DrawVoice();
    if (a_soundType == SoundType::Invitation && m_audioSource) m_audioSource->PlayOneShot(m_musicInvitation);
}

void NotificationPanelUIComponent::InitConsult(const std::string& a_title, const std::string& a_description0,
                                               const std::string& a_description1, Action a_yesAction, Action a_noAction,
                                               ConsultStyle a_style, Action a_onClickExit) {
    CommonSetting(a_title, a_description0, a_description1, std::move(a_onClickExit));
    SetTitleColor(a_style.TitleColor());
    // The text button is hidden here, so this mode never sets its label, style or action.
    ShowOnly(&m_yesButton, &m_noButton);
    SetShown(m_checkList, false);
    AddClick(m_yesButton, std::move(a_yesAction));
    AddClick(m_noButton, std::move(a_noAction));
    SetStyle(m_yesButton, a_style.YesButtonColor());
    SetStyle(m_noButton, a_style.NoButtonColor());
}

void NotificationPanelUIComponent::InitTap(const std::string& a_title, const std::string& a_description0,
                                           const std::string& a_description1, std::span<const TapRequest> a_requests,
                                           const std::string& a_acceptText, Action a_acceptAction, Action a_onClickExit,
                                           TitleColors a_titleColor) {
    CommonSetting(a_title, a_description0, a_description1, std::move(a_onClickExit));
    // Any value other than Green becomes Red, so the exception in SetTitleColor cannot be reached
    // from this mode.
    SetTitleColor(a_titleColor == TitleColors::Green ? TitleColors::Green : TitleColors::Red);
    ShowOnly(&m_textButton);
    if (m_textButtonText) m_textButtonText->SetText(a_acceptText);
    AddClick(m_textButton, std::move(a_acceptAction));

    SetShown(m_checkList, true);
    m_entries.clear();
    if (CheckEntry* entryTemplate = m_checkListEntry.Get()) {
        m_entries.reserve(a_requests.size());
        // One callback for every line: the lines are children of the panel, so the panel outlives their clicks.
        const auto reevaluate = engine::BindToLifetime(GetLifetime(), [this] { UnlockWhenAllTicked(); });
        for (const TapRequest& request : a_requests) {
            CheckEntry& entry = engine::Instantiate(*entryTemplate, m_checkList.Get());
            m_entries.emplace_back(entry);
            // Init leaves the line unticked without running the callback, which is why the
            // button's state is worked out once more after the loop.
            entry.Init(request.Text(), reevaluate);
        }
        // The pattern line can go only after the loop, since every line is copied from it. This
        // also makes InitTap a one-time call for an instance.
        engine::Destroy(entryTemplate->Object());
    }
    // Lines start unticked, so this locks the button; a list without lines has nothing left to tick, and
    // a panel whose accept button could never unlock would hold the player for good.
    UnlockWhenAllTicked();
}

void NotificationPanelUIComponent::CommonSetting(const std::string& a_title, const std::string& a_description0,
                                                 const std::string& a_description1, Action a_onClickExit) {
    if (m_title) m_title->SetText(a_title);
    // Pairs each label with the address of its text, which avoids copying the strings. With
    // "Hello" and "" the first label shows Hello and the second label's object is switched off. No
    // label is switched on here, so the template has to leave both active.
    for (auto [label, text] : {std::pair{m_desc0.Get(), &a_description0}, std::pair{m_desc1.Get(), &a_description1}}) {
        if (label == nullptr) continue;
        if (text->empty())
            label->Object().SetActive(false);
        else
            label->SetText(*text);
    }
    // No action means no way to close by the cross, so it is hidden and no listener is added.
    if (!a_onClickExit) {
        SetShown(m_exitCross, false);
        return;
    }
    SetShown(m_exitCross, true);
    if (m_exitCrossButton) m_exitCrossButton->OnClick().AddListener(GetLifetime(), std::move(a_onClickExit));
}

// Picks the sprite and the graphic's colour first and applies them last, so an unhandled colour
// throws before the group is changed. Green and Red keep the white graphic; White replaces it with
// WHITE_BUTTON_GRAPHIC, so the graphic stands out from the background.
void NotificationPanelUIComponent::SetStyle(const ButtonGroup& a_group, ButtonColors a_buttonColor) {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color graphic = engine::Color::White();
    switch (a_buttonColor) {
    case ButtonColors::White:
        sprite = m_whiteButtonSprite;
        graphic = WHITE_BUTTON_GRAPHIC;
        break;
    case ButtonColors::Green:
        sprite = m_greenButtonSprite;
        break;
    case ButtonColors::Red:
        sprite = m_redButtonSprite;
        break;
    default:
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'a_buttonColor') Actual value was " +
            std::to_string(static_cast<int>(a_buttonColor)) + ".");
    }
    if (engine::ui::Image* background = a_group.Background()) background->SetSprite(std::move(sprite));
    if (engine::ui::Graphic* shown = a_group.Graphic()) shown->SetColor(graphic);
}

// The shades come from the panel's serialized fields, not from constants. The colour is checked
// even when there is no title label, so an unhandled value throws in either case.
void NotificationPanelUIComponent::SetTitleColor(TitleColors a_color) {
    engine::Color color;
    switch (a_color) {
    case TitleColors::Green:
        color = m_green;
        break;
    case TitleColors::Red:
        color = m_red;
        break;
    default:
        throw std::out_of_range("Specified argument was out of the range of valid values.");
    }
    if (m_title) m_title->SetColor(color);
}

// Groups are matched by address, so the arguments must point to this panel's own members, not to
// copies. For the yes and no buttons the loop gives hidden, shown, shown; with one argument
// a_second is null and matches no group.
void NotificationPanelUIComponent::ShowOnly(const ButtonGroup* a_first, const ButtonGroup* a_second) {
    SetShown(m_buttonsContainer, true);
    for (const ButtonGroup* group : {&m_textButton, &m_yesButton, &m_noButton})
        SetShown(*group, group == a_first || group == a_second);
}

// An empty action is dropped here because calling an empty std::function on a click would throw
// std::bad_function_call.
void NotificationPanelUIComponent::AddClick(const ButtonGroup& a_group, Action a_action) {
    if (engine::ui::Button* button = a_group.Button(); button != nullptr && a_action)
        button->OnClick().AddListener(GetLifetime(), std::move(a_action));
}

// Volume and pitch are two separate draws, so one can rise while the other falls, for example
// volume 0.95 with pitch 1.08.
void NotificationPanelUIComponent::DrawVoice() {
    engine::AudioSource* source = m_audioSource.Get();
    if (source == nullptr) return;
    engine::Random& random = engine::Random::Shared();
    source->SetVolume(random.Range(MIN_VOICE, MAX_VOICE));
    source->SetPitch(random.Range(MIN_VOICE, MAX_VOICE));
}

// Recomputes the lock from all lines instead of counting clicks, so unticking a line locks the
// button again. With lines ticked, unticked, ticked the loop stops at the second and locks;
// ticking that one lets the next run reach the end and unlock. A reference that no longer holds a
// line counts as unticked, and an empty list leaves allTicked true.
void NotificationPanelUIComponent::UnlockWhenAllTicked() {
    bool allTicked = true;
    for (const engine::Ref<CheckEntry>& entry : m_entries) {
        if (!entry || !entry->Active()) {
            allTicked = false;
            break;
        }
    }
    if (engine::ui::Button* accept = m_textButton.Button()) accept->SetInteractable(allTicked);
}

} // namespace frame

void engine::FieldKind<frame::NotificationPanelUIComponent::ButtonGroup>::Read(
    const Json& a_json, frame::NotificationPanelUIComponent::ButtonGroup& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    // The keys are spelled like the members, but they are plain strings: renaming a member does
    // not change what templates must contain.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a button group",
                               frame::ReferenceMember<ui::Button>{"m_button", a_value.m_button},
                               frame::ReferenceMember<ui::Image>{"m_background", a_value.m_background},
                               frame::ReferenceMember<ui::Graphic>{"m_graphic", a_value.m_graphic});
}

void engine::FieldKind<frame::NotificationPanelUIComponent::ButtonGroup>::Remap(
    frame::NotificationPanelUIComponent::ButtonGroup& a_value, const CloneContext& a_context) {
    // Takes the same three references as Read, so a new one in ButtonGroup has to be added in both
    // places.
    frame::RemapReferenceRecord(a_context, a_value.m_button, a_value.m_background, a_value.m_graphic);
}
