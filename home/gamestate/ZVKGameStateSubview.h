#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/items/TournamentCountdown.h"

namespace home {

class ZVKGameStateHeader;

// One exchangeable subview of the game-state panel: an object shown and hidden as a whole, which writes
// its own texts and the panel's header from a home state, and may count down every frame.
//
//   subview.Show(dto, panel.Header());   subview.Hide();
//
// Its frame step may run twice a frame (the engine's and the panel's); it writes the same text and fires
// a time-out once. Main thread only.
class ZVKGameStateSubview : public engine::Component {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_parent", &ZVKGameStateSubview::m_parent));
    }

    // Shows the parent when hidden, then writes the subview and the header.
    void Show(const backend::HomeViewDTO& a_dto, ZVKGameStateHeader& a_header);
    void Hide();
    // The per-frame step.
    virtual void SubviewStep() {}

protected:
    ZVKGameStateSubview() = default;
    ZVKGameStateSubview(const ZVKGameStateSubview&) = default;

    virtual void SubviewSpecificShow(const backend::HomeViewDTO& a_dto) = 0;
    virtual void SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) = 0;
    void OnFrame() override { SubviewStep(); }

private:
    engine::Ref<engine::SceneObject> m_parent;
};

// A subview with the tournament countdown of the home's card, raising OnTimeOut once when it runs out.
class ZVKGameStateTimedSubview : public ZVKGameStateSubview {
public:
    std::function<void()> OnTimeOut{};

    void StartCountdown(std::int64_t a_milliseconds, std::string a_big, std::string a_small);
    // Writes the time left into the field; raises OnTimeOut at the step that finds it up.
    void CountDown(engine::ui::Label* a_field, std::optional<std::string_view> a_prefix);

protected:
    ZVKGameStateTimedSubview() = default;
    ZVKGameStateTimedSubview(const ZVKGameStateTimedSubview&) = default;

    // The countdown with the home's two formats.
    void StartCountdown(std::int64_t a_milliseconds);

private:
    TournamentCountdown m_countdown{};
};

// The welcome screen's subview: log in or register.
class ZVKWelcomeSubview final : public engine::CopyableComponent<ZVKWelcomeSubview, ZVKGameStateSubview> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(ZVKGameStateSubview::SerializedFields(),
                                       Field("buttonLogin", &ZVKWelcomeSubview::m_buttonLogin),
                                       Field("buttonRegister", &ZVKWelcomeSubview::m_buttonRegister));
    }
    [[nodiscard]] const engine::Ref<engine::ui::Button>& ButtonLogin() const noexcept { return m_buttonLogin; }
    [[nodiscard]] const engine::Ref<engine::ui::Button>& ButtonRegister() const noexcept { return m_buttonRegister; }

protected:
    void SubviewSpecificShow(const backend::HomeViewDTO&) override {}
    void SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) override;

private:
    engine::Ref<engine::ui::Button> m_buttonLogin;
    engine::Ref<engine::ui::Button> m_buttonRegister;
};

// A tournament runs and the player may play: the time left to play it.
class ZVKHomeReadyToPlaySubView final
    : public engine::CopyableComponent<ZVKHomeReadyToPlaySubView, ZVKGameStateTimedSubview> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(ZVKGameStateSubview::SerializedFields(),
                                       engine::json::Field("m_timeToPlay", &ZVKHomeReadyToPlaySubView::m_timeToPlay));
    }
    void SubviewStep() override { CountDown(m_timeToPlay.Get(), std::nullopt); }

protected:
    void SubviewSpecificShow(const backend::HomeViewDTO& a_dto) override;
    void SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) override;

private:
    engine::Ref<engine::ui::Label> m_timeToPlay;
};

// The player has played: the place in the ranking and the time to the results.
class ZVKHomePlayedSubview final : public engine::CopyableComponent<ZVKHomePlayedSubview, ZVKGameStateTimedSubview> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKHomePlayedSubview;
        return engine::json::FieldList(ZVKGameStateSubview::SerializedFields(),
                                       Field("m_positionTx", &Self::m_positionTx), Field("m_infoTx", &Self::m_infoTx),
                                       Field("m_timeToResults", &Self::m_timeToResults));
    }
    // The place texts: first, second, or the place in the ranking.
    void SetText(int a_position);
    void SubviewStep() override { CountDown(m_timeToResults.Get(), std::nullopt); }

protected:
    void SubviewSpecificShow(const backend::HomeViewDTO& a_dto) override;
    void SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) override;

private:
    engine::Ref<engine::ui::Label> m_positionTx;
    engine::Ref<engine::ui::Label> m_infoTx;
    engine::Ref<engine::ui::Label> m_timeToResults;
};

// No tournament runs, and the next one is announced: its prize and the time to its start.
class ZVKHomeInactivePreparedSubview final
    : public engine::CopyableComponent<ZVKHomeInactivePreparedSubview, ZVKGameStateTimedSubview> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKHomeInactivePreparedSubview;
        return engine::json::FieldList(ZVKGameStateSubview::SerializedFields(),
                                       Field("m_nextGameText", &Self::m_nextGameText),
                                       Field("m_timeToNextGameText", &Self::m_timeToNextGameText));
    }
    void SubviewStep() override { CountDown(m_timeToNextGameText.Get(), std::nullopt); }

protected:
    void SubviewSpecificShow(const backend::HomeViewDTO& a_dto) override;
    void SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) override;

private:
    engine::Ref<engine::ui::Label> m_nextGameText;
    engine::Ref<engine::ui::Label> m_timeToNextGameText;
};

// No tournament runs and none is announced.
class ZVKHomeInactiveUnpreparedSubview final
    : public engine::CopyableComponent<ZVKHomeInactiveUnpreparedSubview, ZVKGameStateSubview> {
protected:
    void SubviewSpecificShow(const backend::HomeViewDTO&) override {}
    void SubviewSpecificHeader(ZVKGameStateHeader& a_header, const backend::HomeViewDTO& a_dto) override;
};

} // namespace home
