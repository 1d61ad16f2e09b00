/*
 * Keeps a train's mail in one spelling: the setter copies the text, then lowers it in place.
 */
#include "services/session/ZVKRegisterDataTrain.h"

#include <algorithm>
#include <cctype>

namespace account {

void ZVKRegisterDataTrain::SetMail(std::string_view a_mail) {
    m_mail.assign(a_mail);
    // Taking unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
    // which is undefined behaviour.
    std::ranges::transform(m_mail, m_mail.begin(),
                           [](unsigned char a_char) { return static_cast<char>(std::tolower(a_char)); });
}

} // namespace account
