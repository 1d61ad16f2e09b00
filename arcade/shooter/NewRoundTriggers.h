#pragma once

namespace arcade {

class ShooterRoundManager;

enum class NewRoundTriggerType : int {
    Time = 0,
    DestroyedEverything = 1,
};

// What lets the Shooter's next wave start: a timer, or the previous wave cleared.
//
//   m_trigger = std::make_unique<TimeRoundTrigger>(3.0f);     // the next wave in 3 s
//   if (m_trigger->CanGoToNextRoom()) …
//
// Times are the scaled game clock. Main thread only.
class INewRoundTrigger {
public:
    INewRoundTrigger() = default;
    virtual ~INewRoundTrigger() = default;
    INewRoundTrigger(const INewRoundTrigger&) = delete;
    INewRoundTrigger& operator=(const INewRoundTrigger&) = delete;

    [[nodiscard]] virtual NewRoundTriggerType GetType() const = 0;
    [[nodiscard]] virtual bool CanGoToNextRoom() const = 0;
};

// Open once the game clock is strictly past its construction time plus the given seconds.
class TimeRoundTrigger final : public INewRoundTrigger {
public:
    explicit TimeRoundTrigger(float a_timeBetweenRounds);

    [[nodiscard]] NewRoundTriggerType GetType() const override { return NewRoundTriggerType::Time; }
    [[nodiscard]] bool CanGoToNextRoom() const override;

private:
    float m_timeLastRound{};
    float m_timeBetweenRounds{};
};

// Open once the generator's last wave is cleared; the generator outlives its triggers.
class RoundClearedTrigger final : public INewRoundTrigger {
public:
    explicit RoundClearedTrigger(const ShooterRoundManager& a_shooterRoundManager)
        : m_shooterRoundManager(a_shooterRoundManager) {}

    [[nodiscard]] NewRoundTriggerType GetType() const override { return NewRoundTriggerType::DestroyedEverything; }
    [[nodiscard]] bool CanGoToNextRoom() const override;

private:
    const ShooterRoundManager& m_shooterRoundManager;
};

} // namespace arcade
