/*
 * Identifies a player in a ranking row by id and name, with two upload ids for the picture and a
 * flag for the terms of service. The values come from the constructor or from Fields() and have no
 * setters, so changing a row's player means passing a new object to ParticipationDTO::SetPlayer.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/json/FieldList.h"

namespace backend {

// The player of a ranking row; the upload ids fetch the row's avatar.
class Tapper_playerDTO {
public:
    Tapper_playerDTO() = default;
    // Four strings in a row share one type, so the compiler cannot catch a mix-up: player id, user
    // name, main upload id, thumb upload id. Each is taken by value and moved, which spares a copy
    // for temporaries.
    Tapper_playerDTO(std::string a_playerId, std::string a_userName, std::string a_uploadIdMain,
                     std::string a_uploadIdThumb, bool a_isUpToDateTermsOfService)
        : m_playerId(std::move(a_playerId)), m_userName(std::move(a_userName)),
          m_uploadIdMain(std::move(a_uploadIdMain)), m_uploadIdThumb(std::move(a_uploadIdThumb)),
          m_isUpToDateTermsOfService(a_isUpToDateTermsOfService) {}

    // Fields
    [[nodiscard]] const std::string& PlayerId() const { return m_playerId; }
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    [[nodiscard]] const std::string& UploadIdMain() const { return m_uploadIdMain; }
    [[nodiscard]] const std::string& UploadIdThumb() const { return m_uploadIdThumb; }
    [[nodiscard]] bool IsUpToDateTermsOfService() const { return m_isUpToDateTermsOfService; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("playerId", &Tapper_playerDTO::m_playerId), Field("userName", &Tapper_playerDTO::m_userName),
            Field("uploadIdMain", &Tapper_playerDTO::m_uploadIdMain),
            Field("uploadIdThumb", &Tapper_playerDTO::m_uploadIdThumb),
            Field("isUpToDateTermsOfService", &Tapper_playerDTO::m_isUpToDateTermsOfService));
    }
    bool operator==(const Tapper_playerDTO&) const = default;

private:
    std::string m_playerId;
    std::string m_userName;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
    // False until it is set, so a default player counts as not up to date.
    bool m_isUpToDateTermsOfService{};
};

} // namespace backend
