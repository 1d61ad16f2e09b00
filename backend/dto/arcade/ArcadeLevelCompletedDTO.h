#pragma once

#include <vector>

#include "backend/dto/arcade/MedalType.h"
#include "backend/dto/player/Medals.h"
#include "engine/json/FieldList.h"

namespace backend {

// The answer of a finished arcade level, shown by the arcade result screen.
class ArcadeLevelCompletedDTO {
public:
    // Fields
    [[nodiscard]] int Dudid() const { return m_dudid; }
    [[nodiscard]] int OldMaxScore() const { return m_oldMaxScore; }
    [[nodiscard]] int NewMaxScore() const { return m_maxScore; }
    // The medal this game earned; a new medal is announced when it beats MaxMedalType.
    [[nodiscard]] backend::MedalType MedalType() const { return m_medalType; }
    [[nodiscard]] backend::MedalType MaxMedalType() const { return m_maxMedalType; }
    [[nodiscard]] const std::vector<Medals>& TapsToMedal() const { return m_tapsToMedal; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ArcadeLevelCompletedDTO;
        return engine::json::FieldList(Field("dudid", &Self::m_dudid), Field("oldMaxScore", &Self::m_oldMaxScore),
                                       Field("maxScore", &Self::m_maxScore), Field("medalType", &Self::m_medalType),
                                       Field("maxMedalType", &Self::m_maxMedalType),
                                       Field("tapsToMedal", &Self::m_tapsToMedal));
    }
    bool operator==(const ArcadeLevelCompletedDTO&) const = default;

private:
    int m_dudid{};
    int m_oldMaxScore{};
    int m_maxScore{};
    backend::MedalType m_medalType{backend::MedalType::None};
    backend::MedalType m_maxMedalType{backend::MedalType::None};
    std::vector<Medals> m_tapsToMedal;
};

} // namespace backend
