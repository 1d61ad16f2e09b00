/*
 * Stores a ranking row's identity and decides at reading time whether the real name or a localised
 * placeholder is given out.
 */
#include "tournament/rankings/RankingEntry.h"

#include <string_view>
#include <utility>

#include "frame/localization/ZVKLocalizationService.h"

namespace tournament {

RankingEntry::RankingEntry(std::string a_userName, bool a_acceptedTerms, bool a_itsMe, std::string a_uploadIdThumb,
                           std::string a_photoBig)
    : m_userName(std::move(a_userName)), m_acceptedTerms(a_acceptedTerms), m_itsMe(a_itsMe),
      m_uploadIdThumb(std::move(a_uploadIdThumb)), m_photoBig(std::move(a_photoBig)) {}

std::string RankingEntry::UserName() const {
    // The logged player's own row passes even when the terms were not accepted.
    if (UserIsPublic()) return m_userName;
    return frame::ZVKLocalizationService::GetTextByKey(std::string_view{"Ranking_UnknownUser"});
}

} // namespace tournament
