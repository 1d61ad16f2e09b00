/*
 * Describes a reward with its creator, texts, pictures and state of use. There is no constructor
 * with values and no setter, so the eleven members are filled through Fields(). Getters exist for
 * the creator, title, description and address; the rest serves the JSON form and equality.
 */
#pragma once

#include <string>

#include "backend/dto/player/OtherPlayer.h"
#include "engine/json/FieldList.h"

namespace backend {

// A reward of a multiplayer mini-game.
class RewardDTO {
public:
    // Fields
    [[nodiscard]] const OtherPlayer& Creator() const { return m_creator; }
    [[nodiscard]] const std::string& Title() const { return m_title; }
    [[nodiscard]] const std::string& Description() const { return m_description; }
    [[nodiscard]] const std::string& Address() const { return m_address; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("playerRewardId", &RewardDTO::m_playerRewardId), Field("rewardId", &RewardDTO::m_rewardId),
            Field("creator", &RewardDTO::m_creator), Field("imageId", &RewardDTO::m_imageId),
            Field("ticketImageId", &RewardDTO::m_ticketImageId), Field("title", &RewardDTO::m_title),
            Field("description", &RewardDTO::m_description), Field("address", &RewardDTO::m_address),
            Field("expiresAt", &RewardDTO::m_expiresAt), Field("consumed", &RewardDTO::m_consumed),
            Field("consumedAt", &RewardDTO::m_consumedAt));
    }
    bool operator==(const RewardDTO&) const = default;

private:
    std::string m_playerRewardId;
    std::string m_rewardId;
    // A nested object with its own JSON form, stored by value, so the reward owns its creator's
    // data.
    OtherPlayer m_creator;
    std::string m_imageId;
    std::string m_ticketImageId;
    std::string m_title;
    std::string m_description;
    std::string m_address;
    double m_expiresAt{};
    // Nothing here ties this flag to m_consumedAt; each is stored as it comes.
    bool m_consumed{};
    double m_consumedAt{};
};

} // namespace backend
