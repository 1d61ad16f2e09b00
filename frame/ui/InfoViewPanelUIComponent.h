#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace frame {

// An information panel with a title, a description and an OK button.
//
//   panel.Init(ZVKLocalizationService::GetTextByKey("Info_Title"), description, [this] { Close(); });
//
// It starts with both texts empty. Every Init adds a listener to the button and none is removed, so a
// panel initialised twice runs both actions. Main thread only.
class InfoViewPanelUIComponent final : public engine::CopyableComponent<InfoViewPanelUIComponent> {
public:
    // The panel's controls, set in its template.
    struct Settings {
        engine::Ref<engine::ui::Label> Title;
        engine::Ref<engine::ui::Label> Desc;
        engine::Ref<engine::ui::Button> Ok;
    };

    InfoViewPanelUIComponent() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_settings", &InfoViewPanelUIComponent::m_settings));
    }

    void Init(const std::string& a_title, const std::string& a_description, std::function<void()> a_acceptAction);
    void CommonSetting(const std::string& a_title, const std::string& a_description,
                       std::function<void()> a_acceptAction);

protected:
    void OnCreate() override;

private:
    Settings m_settings;
};

} // namespace frame

// Templates give the settings as {"Title": path, "Desc": path, "Ok": path}.
template <> struct engine::FieldKind<frame::InfoViewPanelUIComponent::Settings> {
    static void Read(const Json& a_json, frame::InfoViewPanelUIComponent::Settings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(frame::InfoViewPanelUIComponent::Settings& a_value, const CloneContext& a_context);
};
