/*
 * Defines the constructor that takes birthday and picture ids; genre and e-mail stay empty until
 * set.
 */
#include "backend/dto/player/ProfilePlayerData.h"

#include <utility>

namespace backend {

ProfilePlayerData::ProfilePlayerData(double a_birthday, std::string a_uploadIdMain, std::string a_uploadIdThumb)
    : m_birthday(a_birthday), m_uploadIdMain(std::move(a_uploadIdMain)), m_uploadIdThumb(std::move(a_uploadIdThumb)) {}

} // namespace backend
