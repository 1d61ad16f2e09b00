#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/legal/LegalParagraphs.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "platform/localization/ActiveLocalization.h"

namespace account {

// The base of the legal-text screens: the text of the screen's term, one paragraph per line, each a
// copy of the hidden paragraph object under its parent. Without the term the screen says the text could
// not be loaded. Back, by button or device key, runs the model's GoBack.
//
//   class ZVKGameRulesView final : public engine::CopyableComponent<ZVKGameRulesView,
//   ZVKLegalTextView<ZVKGameRulesViewModel>> {
//       std::string_view GetFilename() const override { return "IDGameRulesFile"; }
//   };
//
// Main thread only.
template <typename T> class ZVKLegalTextView : public frame::ZVKViewBase<T> {
public:
    static constexpr std::string_view ERROR_LOADING_KEY{"Common_ErrorLoadingContent"};

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_backButton", &ZVKLegalTextView::m_backButton),
                                       engine::json::Field("m_paragraphBase", &ZVKLegalTextView::m_paragraphBase));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { this->Model().GoBack(); }
    // The localisation term of the screen's text.
    [[nodiscard]] virtual std::string_view GetFilename() const = 0;

protected:
    ZVKLegalTextView() = default;
    ZVKLegalTextView(const ZVKLegalTextView& a_other)
        : frame::ZVKViewBase<T>(a_other), m_backButton(a_other.m_backButton), m_paragraphBase(a_other.m_paragraphBase) {
    }

    void OnFirstRun() override {
        if (engine::ui::Button* back = m_backButton.Get())
            back->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKLegalTextView::BtnBack>(*this));
        const std::optional<std::string> text = platform::ActiveLocalization::Package().GetTranslation(GetFilename());
        if (!text) {
            AddParagraph(frame::ZVKLocalizationService::GetTextByKey(ERROR_LOADING_KEY));
            return;
        }
        for (const std::string& paragraph : SplitIntoParagraphs(*text))
            AddParagraph(paragraph);
    }

private:
    void BtnBack() { BackButtonAction(); }
    void AddParagraph(const std::string& a_text) {
        const engine::SceneObject* base = m_paragraphBase.Get();
        if (base == nullptr) return;
        engine::SceneObject& paragraph = engine::Instantiate(*base, base->Parent());
        if (auto* label = paragraph.GetComponentInChildren<engine::ui::TextGraphic>(engine::IncludeInactive::Yes))
            label->SetText(a_text);
        paragraph.SetActive(true);
    }

    engine::Ref<engine::ui::Button> m_backButton;
    engine::Ref<engine::SceneObject> m_paragraphBase;
};

} // namespace account
