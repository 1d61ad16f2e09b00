#pragma once

#include <string>

#include "backend/dto/store/ItemNomenclature.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace store {

// The item's name in the current language, as the store's dialogs show it.
inline std::string ItemNameText(const backend::StoreItem& a_item) {
    return frame::ZVKLocalizationService::GetTextByKey(
        services::ItemNomenclature::GetItemName(backend::StoreItemIdentifier(a_item)));
}

} // namespace store
