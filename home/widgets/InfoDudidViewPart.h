#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "home/widgets/InfoDudidViewPartModel.h"

namespace home {

// The Dudid info panel: what the Dudid are, how many the player has ("*" in the label's template text),
// and a sub-panel with the arcade, the store and an invitation as ways to get more.
//
//   auto& panel = *engine::Instantiate(*engine::Resources::Load(InfoDudidViewPart::TEMPLATE_PATH), canvas)
//                      .GetComponent<InfoDudidViewPart>();
//   panel.Construct(info);                 // info: a shared InfoDudidViewPartModel; it sets itself up when it
//                                          // first runs and shows the model's Dudid from then on
//
// Every number is written from the label's template text, so later updates refresh it. Back raises the
// model's OnDestroy and destroys the panel; the arcade and store buttons leave the screen without it.
// Main thread only.
class InfoDudidViewPart final
    : public engine::CopyableComponent<InfoDudidViewPart, frame::ZVKViewPart<InfoDudidViewPartModel>> {
public:
    // Where the app's resources keep the panel's template.
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/InfoDudidViewPart"};
    // What the label's template text holds in place of the number.
    static constexpr std::string_view DUDID_PLACEHOLDER{"*"};

    InfoDudidViewPart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = InfoDudidViewPart;
        return engine::json::FieldList(
            Field("Dudid", &Self::m_dudid), Field("DudidLoadingIcon", &Self::m_dudidLoadingIcon),
            Field("Close", &Self::m_close), Field("Back", &Self::m_back), Field("MoreDudid", &Self::m_moreDudid),
            Field("Arcade", &Self::m_arcade), Field("Shop", &Self::m_shop), Field("Invite", &Self::m_invite),
            Field("InfoMoreDudid", &Self::m_infoMoreDudid));
    }

protected:
    void OnFirstRun() override;
    void UniqueDisposing() override;

private:
    void SetDudidData();
    void OnClose();
    void OnMoreDudid();
    void OnBack();
    void OnArcade();
    void OnShop();
    void OnInvite();

    engine::Ref<engine::ui::Label> m_dudid;
    engine::Ref<engine::ui::Image> m_dudidLoadingIcon;
    engine::Ref<engine::ui::Button> m_close;
    engine::Ref<engine::ui::Button> m_back;
    engine::Ref<engine::ui::Button> m_moreDudid;
    engine::Ref<engine::ui::Button> m_arcade;
    engine::Ref<engine::ui::Button> m_shop;
    engine::Ref<engine::ui::Button> m_invite;
    engine::Ref<engine::SceneObject> m_infoMoreDudid;
    // The label's text as the template gave it, placeholder included.
    std::string m_dudidTemplate{};
};

} // namespace home
