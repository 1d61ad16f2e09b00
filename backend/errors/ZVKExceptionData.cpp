/*
 * Looks up the localised text anew on each print, by the stored key.
 */
#include "backend/errors/ZVKExceptionData.h"

#include "frame/localization/ZVKLocalizationService.h"

namespace backend {

std::string ZVKGenericExceptionData::Print() const {
    return frame::ZVKLocalizationService::GetTextByKey(m_key);
}

} // namespace backend
