#pragma once

#include <string>

#include "backend/dto/store/ItemNomenclature.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace store {

// Small writes of the store's dialogs to controls a template may leave out.

inline void SetText(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

// The item's name in the current language.
inline std::string ItemNameText(const backend::StoreItem& a_item) {
    return frame::ZVKLocalizationService::GetTextByKey(
        services::ItemNomenclature::GetItemName(backend::StoreItemIdentifier(a_item)));
}

inline void BindClick(engine::ui::Button* a_button, const engine::Delegate<>& a_action) {
    if (a_button != nullptr) a_button->OnClick().AddListener(a_action);
}

} // namespace store
