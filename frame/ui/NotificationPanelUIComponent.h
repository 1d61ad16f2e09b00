#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/ui/CheckEntry.h"
#include "frame/ui/NotificationStyle.h"

namespace frame {

// The app-wide modal message panel: a message with one button, a yes/no question, or a tick list whose
// accept button unlocks only when every line is ticked.
//
//   auto& panel = *engine::Instantiate(*NotificationPanelUIComponent::LoadTemplate(), popUpCanvas)
//                      .GetComponent<NotificationPanelUIComponent>();
//   panel.InitNotification(title, line0, "", accept, [&panel, this] { engine::Destroy(panel.Object()); Go(); },
//                          NotificationStyle(TitleColors::Green, ButtonColors::White), nullptr, SoundType::Default);
//
// Every use makes a fresh instance and initialises it once with one of the three modes. The panel never
// closes itself: each action its maker passes in destroys the panel's object and carries on. Texts are
// shown as given (callers localise them first). Listeners are added, never replaced. An unhandled title
// or button colour throws std::out_of_range. Main thread only.
class NotificationPanelUIComponent final : public engine::CopyableComponent<NotificationPanelUIComponent> {
public:
    // Where the app's resources keep the panel's template.
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Monocomponent/NotificationPanelUIComponent"};
    // The graphic colour of a white button: grey-blue 107, 120, 134.
    static constexpr engine::Color WHITE_BUTTON_GRAPHIC{107.0f / 255.0f, 120.0f / 255.0f, 134.0f / 255.0f, 1.0f};

    // A button with the background whose sprite carries its colour and the label or icon that follows it.
    class ButtonGroup {
    public:
        [[nodiscard]] engine::ui::Button* Button() const noexcept { return m_button.Get(); }
        [[nodiscard]] engine::ui::Image* Background() const noexcept { return m_background.Get(); }
        [[nodiscard]] engine::ui::Graphic* Graphic() const noexcept { return m_graphic.Get(); }

        engine::Ref<engine::ui::Button> m_button;
        engine::Ref<engine::ui::Image> m_background;
        engine::Ref<engine::ui::Graphic> m_graphic;
    };

    // One line of the tick list.
    class TapRequest {
    public:
        explicit TapRequest(std::string a_text) : m_text(std::move(a_text)) {}
        [[nodiscard]] const std::string& Text() const noexcept { return m_text; }

    private:
        std::string m_text;
    };

    using Action = std::function<void()>;

    NotificationPanelUIComponent() = default;

    // The template from the app's resources; null when the build has none.
    [[nodiscard]] static std::shared_ptr<const engine::Template> LoadTemplate();

    static auto SerializedFields() {
        using Self = NotificationPanelUIComponent;
        return engine::json::FieldList(
            engine::json::Field("m_audioSource", &Self::m_audioSource),
            engine::json::Field("m_musicInvitation", &Self::m_musicInvitation),
            engine::json::Field("m_title", &Self::m_title), engine::json::Field("m_desc0", &Self::m_desc0),
            engine::json::Field("m_desc1", &Self::m_desc1), engine::json::Field("m_exitCross", &Self::m_exitCross),
            engine::json::Field("m_exitCrossButton", &Self::m_exitCrossButton),
            engine::json::Field("m_green", &Self::m_green), engine::json::Field("m_red", &Self::m_red),
            engine::json::Field("m_whiteButtonSprite", &Self::m_whiteButtonSprite),
            engine::json::Field("m_redButtonSprite", &Self::m_redButtonSprite),
            engine::json::Field("m_greenButtonSprite", &Self::m_greenButtonSprite),
            engine::json::Field("m_buttonsContainer", &Self::m_buttonsContainer),
            engine::json::Field("m_textButton", &Self::m_textButton),
            engine::json::Field("m_yesButton", &Self::m_yesButton),
            engine::json::Field("m_noButton", &Self::m_noButton),
            engine::json::Field("m_textButtonText", &Self::m_textButtonText),
            engine::json::Field("m_checkList", &Self::m_checkList),
            engine::json::Field("m_checkListEntry", &Self::m_checkListEntry));
    }

    // The three modes
    // A message with one styled text button; volume and pitch are drawn anew, and the invitation sound
    // plays for SoundType::Invitation.
    void InitNotification(const std::string& a_title, const std::string& a_description0,
                          const std::string& a_description1, const std::string& a_acceptText, Action a_acceptAction,
                          NotificationStyle a_style, Action a_onClickExit, SoundType a_soundType);
    // A yes/no question; the two buttons keep the template's labels.
    void InitConsult(const std::string& a_title, const std::string& a_description0, const std::string& a_description1,
                     Action a_yesAction, Action a_noAction, ConsultStyle a_style, Action a_onClickExit);
    // A tick list: the accept button starts locked and unlocks exactly while every line is ticked (at
    // once for a list without lines, which has nothing to tick).
    void InitTap(const std::string& a_title, const std::string& a_description0, const std::string& a_description1,
                 std::span<const TapRequest> a_requests, const std::string& a_acceptText, Action a_acceptAction,
                 Action a_onClickExit, TitleColors a_titleColor);

    // Steps of the modes
    // Title, the two description lines (an empty one hides its label) and the close cross (hidden without an action).
    void CommonSetting(const std::string& a_title, const std::string& a_description0, const std::string& a_description1,
                       Action a_onClickExit);
    void SetStyle(const ButtonGroup& a_group, ButtonColors a_buttonColor);

private:
    void SetTitleColor(TitleColors a_color);
    void ShowOnly(const ButtonGroup* a_first, const ButtonGroup* a_second = nullptr);
    void AddClick(const ButtonGroup& a_group, Action a_action);
    void DrawVoice();
    void UnlockWhenAllTicked();

    engine::Ref<engine::AudioSource> m_audioSource;
    std::shared_ptr<engine::AudioClip> m_musicInvitation{};
    engine::Ref<engine::ui::Label> m_title;
    engine::Ref<engine::ui::Label> m_desc0;
    engine::Ref<engine::ui::Label> m_desc1;
    engine::Ref<engine::SceneObject> m_exitCross;
    engine::Ref<engine::ui::Button> m_exitCrossButton;
    engine::Color m_green{};
    engine::Color m_red{};
    std::shared_ptr<engine::Sprite> m_whiteButtonSprite{};
    std::shared_ptr<engine::Sprite> m_redButtonSprite{};
    std::shared_ptr<engine::Sprite> m_greenButtonSprite{};
    engine::Ref<engine::SceneObject> m_buttonsContainer;
    ButtonGroup m_textButton;
    ButtonGroup m_yesButton;
    ButtonGroup m_noButton;
    engine::Ref<engine::ui::Label> m_textButtonText;
    engine::Ref<engine::SceneObject> m_checkList;
    engine::Ref<CheckEntry> m_checkListEntry;
    // The tick lines InitTap made, in request order.
    std::vector<engine::Ref<CheckEntry>> m_entries{};
};

} // namespace frame

// Templates give a button group as {"m_button": path, "m_background": path, "m_graphic": path}.
template <> struct engine::FieldKind<frame::NotificationPanelUIComponent::ButtonGroup> {
    static void Read(const Json& a_json, frame::NotificationPanelUIComponent::ButtonGroup& a_value,
                     const JsonPath& a_path, FieldReadContext& a_context);
    static void Remap(frame::NotificationPanelUIComponent::ButtonGroup& a_value, const CloneContext& a_context);
};
