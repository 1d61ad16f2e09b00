#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "platform/uiextensions/HorizontalScrollSnap.h"

namespace home {

// The paged game tutorial's model: what its last page's button does.
class ZVKOnBoardingGameTutorialModel final : public frame::ZVKViewPartModel {
public:
    explicit ZVKOnBoardingGameTutorialModel(std::function<void()> a_backButtonAction)
        : m_backButtonAction(std::move(a_backButtonAction)) {}

    void BackButtonPressed() const {
        if (m_backButtonAction) m_backButtonAction();
    }

private:
    std::function<void()> m_backButtonAction;
};

// A paged game tutorial: each page's button reports the onboarding step of its page and turns to the next
// page; the last page's button reports its step and runs the model's back action. Main thread only.
class ZVKGameTutorial final
    : public engine::CopyableComponent<ZVKGameTutorial, frame::ZVKViewPart<ZVKOnBoardingGameTutorialModel>> {
public:
    ZVKGameTutorial() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_horizontalScrollSnap", &ZVKGameTutorial::m_horizontalScrollSnap),
                                       Field("m_nextPageButtons", &ZVKGameTutorial::m_nextPageButtons));
    }

protected:
    void OnFirstRun() override;

private:
    void OnPageButton(std::size_t a_page);

    engine::Ref<uiextensions::HorizontalScrollSnap> m_horizontalScrollSnap;
    std::vector<engine::Ref<engine::ui::Button>> m_nextPageButtons{};
};

} // namespace home
