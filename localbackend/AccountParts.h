#pragma once
// The records an account keeps for the wallet's fiscal data, the consolation prize of a lost tournament and
// the arcade, in the client's wire form where the client reads them.
//
//   account.m_fiscalData.m_errorFields.m_paypalEmail = true;     // the review refused the PayPal account
//   answer["notification"] = engine::json::ToJson(account.m_loserPrize.m_prize);
//
// Plain copyable records whose fields are their JSON keys.

#include <cstdint>
#include <string>

#include "engine/json/FieldList.h"

namespace localbackend {

// Which fields of the fiscal data the review refused.
struct FiscalErrorFields {
    bool m_name{};
    bool m_lastName{};
    bool m_expirationDateDNI{};
    bool m_fiscalAdress{};
    bool m_paypalEmail{};
    bool m_uploadDNIFront{};
    bool m_uploadDNIBack{};

    bool operator==(const FiscalErrorFields&) const = default;
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = FiscalErrorFields;
        return engine::json::FieldList(
            Field("name", &Self::m_name), Field("lastName", &Self::m_lastName),
            Field("expirationDateDNI", &Self::m_expirationDateDNI), Field("fiscalAdress", &Self::m_fiscalAdress),
            Field("paypalEmail", &Self::m_paypalEmail), Field("uploadDNIFront", &Self::m_uploadDNIFront),
            Field("uploadDNIBack", &Self::m_uploadDNIBack));
    }
};

// What the player gave for the prize transfers: who, the identity document's expiry (milliseconds since
// 1970-01-01 UTC) and the upload ids of its two photos, the address and the PayPal account paid.
struct FiscalData {
    std::string m_name;
    std::string m_lastName;
    double m_expirationDateDNI{};
    std::string m_fiscalAdress;
    std::string m_paypalEmail;
    std::string m_uploadDNIFront;
    std::string m_uploadDNIBack;
    FiscalErrorFields m_errorFields{};

    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = FiscalData;
        return engine::json::FieldList(
            Field("name", &Self::m_name), Field("lastName", &Self::m_lastName),
            Field("expirationDateDNI", &Self::m_expirationDateDNI), Field("fiscalAdress", &Self::m_fiscalAdress),
            Field("paypalEmail", &Self::m_paypalEmail), Field("uploadDNIFront", &Self::m_uploadDNIFront),
            Field("uploadDNIBack", &Self::m_uploadDNIBack), Field("errorFields", &Self::m_errorFields));
    }
};

// The item of a consolation prize: none is sub-category and item 0.
struct PrizeItem {
    std::int32_t m_subcategoryId{};
    std::int32_t m_itemId{};

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("subcategoryId", &PrizeItem::m_subcategoryId),
                                       Field("itemId", &PrizeItem::m_itemId));
    }
};

// The consolation prize of the player's last lost tournament, as the result screen shows it.
struct LoserPrize {
    std::int32_t m_dudid{};
    PrizeItem m_item{};

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("dudid", &LoserPrize::m_dudid), Field("item", &LoserPrize::m_item));
    }
};

// The one stored consolation prize and whether the player has seen it.
struct StoredLoserPrize {
    bool m_given{};
    bool m_read{};
    LoserPrize m_prize{};

    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = StoredLoserPrize;
        return engine::json::FieldList(Field("given", &Self::m_given), Field("read", &Self::m_read),
                                       Field("prize", &Self::m_prize));
    }
};

// One played arcade level: the best and the last score, and the medals won on it (0 to 3).
struct ArcadeLevelRecord {
    std::int32_t m_level{};
    std::int32_t m_score{};
    std::int32_t m_medalAchieved{};
    std::int32_t m_lastScore{};

    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ArcadeLevelRecord;
        return engine::json::FieldList(Field("level", &Self::m_level), Field("score", &Self::m_score),
                                       Field("medalAchieved", &Self::m_medalAchieved),
                                       Field("lastScore", &Self::m_lastScore));
    }
};

} // namespace localbackend
