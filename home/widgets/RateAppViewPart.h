#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "home/widgets/RateAppViewPartModel.h"

namespace home {

// The rate-the-app prompt: yes or later, after which it is gone. Its owner (the wallet, the tournament
// result) instantiates the template and constructs it when the server asked for the prompt.
//
//   auto& prompt = *engine::Instantiate(*engine::Resources::Load(RateAppViewPart::TEMPLATE_PATH), canvas)
//                       .GetComponent<RateAppViewPart>();
//   prompt.Construct(std::make_shared<RateAppViewPartModel>(*m_playerManager));
//
// It has no close of its own. Main thread only.
class RateAppViewPart final
    : public engine::CopyableComponent<RateAppViewPart, frame::ZVKViewPart<RateAppViewPartModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/RateAppViewPart"};

    RateAppViewPart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("yesButton", &RateAppViewPart::m_yesButton),
                                       Field("noButton", &RateAppViewPart::m_noButton));
    }

protected:
    void OnFirstRun() override;

private:
    void OnYes();
    void OnLater();

    engine::Ref<engine::ui::Button> m_yesButton;
    engine::Ref<engine::ui::Button> m_noButton;
};

} // namespace home
