/*
 * Carries four tracking settings from the player's JSON and back. They can be read through getters
 * but not set one by one; AuthenticatedPlayer replaces the configuration as a whole.
 */
#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// Background tracking settings the backend sends with the player; the client only carries them.
class TrackingConfiguration {
public:
    // Fields
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    [[nodiscard]] int SnapshotRadius() const { return m_snapshotRadius; }
    [[nodiscard]] int TimeToNextRequest() const { return m_timeToNextRequest; }
    [[nodiscard]] int DistanceToNextRequest() const { return m_distanceToNextRequest; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        // The same list serves the nested "backgroundedTrackingConfiguration" object in the
        // player's JSON, so a changed name here changes the player's format too.
        return engine::json::FieldList(Field("enabled", &TrackingConfiguration::m_enabled),
                                       Field("snapshotRadius", &TrackingConfiguration::m_snapshotRadius),
                                       Field("timeToNextRequest", &TrackingConfiguration::m_timeToNextRequest),
                                       Field("distanceToNextRequest", &TrackingConfiguration::m_distanceToNextRequest));
    }
    // AuthenticatedPlayer's defaulted comparison needs this operator for its own member.
    bool operator==(const TrackingConfiguration&) const = default;

private:
    bool m_enabled{};
    int m_snapshotRadius{};
    int m_timeToNextRequest{};
    int m_distanceToNextRequest{};
};

} // namespace backend
