#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/ui/ZVKPopUpRetryModel.h"

namespace engine {
class Template;
}

namespace frame {

// The retry and invitation pop-up: a title, a subtitle, an info text, an icon by the model's icon state
// and an accept button; a close button when the model asks for one.
//
//   auto& popUp = *engine::Instantiate(*ZVKMonoPopUpRetry::LoadTemplate(),
//   popUpCanvas).GetComponent<ZVKMonoPopUpRetry>(); popUp.Construct(model);                 // it sets itself up when
//   it first runs model->Close();                         // raises OnClose: the pop-up destroys its object
//
// The pop-up shares its model with its creator and does not dispose it: the creator may still hear the
// model's OnClose after the pop-up is gone. A creator may hand it an object to keep alive while the
// pop-up is open (KeepWhileOpen), so that whoever answers the pop-up's buttons cannot go first. Main
// thread only.
class ZVKMonoPopUpRetry final : public engine::CopyableComponent<ZVKMonoPopUpRetry, ZVKViewPart<ZVKPopUpRetryModel>> {
public:
    // Where the app's resources keep the pop-up's template.
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Monocomponent/ZVKMonoPopUpRetry"};

    // The pop-up's controls and icons, set in its template.
    struct Settings {
        engine::Ref<engine::ui::Label> Title;
        engine::Ref<engine::ui::Label> SubTitle;
        engine::Ref<engine::ui::Label> Info;
        engine::Ref<engine::ui::Label> Btn1;
        engine::Ref<engine::ui::Label> InfoBot;
        engine::Ref<engine::ui::Image> Icon;
        engine::Ref<engine::ui::Image> Background;
        engine::Ref<engine::ui::Image> CloseBtn;
        std::shared_ptr<engine::Sprite> New{};
        std::shared_ptr<engine::Sprite> Retrail{};
        std::shared_ptr<engine::Sprite> Contact{};
        std::shared_ptr<engine::Sprite> NoLives{};
        engine::Ref<engine::ui::Button> Close;
        engine::Ref<engine::ui::Button> Interact;
        engine::Ref<engine::AudioSource> m_source;
    };

    ZVKMonoPopUpRetry() = default;

    // The template from the app's resources; null when the build has none.
    [[nodiscard]] static std::shared_ptr<const engine::Template> LoadTemplate();

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_settings", &ZVKMonoPopUpRetry::m_settings),
                                       engine::json::Field("m_musicInvitation", &ZVKMonoPopUpRetry::m_musicInvitation));
    }

    // Showing and closing
    // Deactivates the pop-up's object; Show activates it again.
    void Hide();
    // Disables the background image.
    void HideBackground();
    // Destroys the pop-up's object (at the end of the frame).
    void OnClickClose();
    // Stops hearing the model's OnClose; the model itself is left to its creator.
    void Dispose() override;

    // Keeps a_owner alive until the pop-up's object is destroyed.
    void KeepWhileOpen(std::shared_ptr<const void> a_owner) { m_keptAlive = std::move(a_owner); }

protected:
    void OnFirstRun() override;

private:
    [[nodiscard]] std::shared_ptr<engine::Sprite> SpriteOf(RetrailImageState a_state) const;

    Settings m_settings;
    std::shared_ptr<engine::AudioClip> m_musicInvitation{};
    std::shared_ptr<const void> m_keptAlive{};
};

} // namespace frame

// Templates give the settings as {"Title": path, …, "New": sprite path, …, "m_source": path}.
template <> struct engine::FieldKind<frame::ZVKMonoPopUpRetry::Settings> {
    static void Read(const Json& a_json, frame::ZVKMonoPopUpRetry::Settings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(frame::ZVKMonoPopUpRetry::Settings& a_value, const CloneContext& a_context);
};
