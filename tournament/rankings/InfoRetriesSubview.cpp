/*
 * Fills the retries panel from its model and connects its two buttons. The texts and the sprite
 * are set in OnFirstRun and nowhere else here, so the model has to be in place before the panel
 * first runs. After that the buttons act alone: one passes the model's user name to the device's
 * share function, the other destroys the panel.
 */
#include "tournament/rankings/InfoRetriesSubview.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "frame/device/MobileUtilities.h"
#include "frame/utils/StringExtensions.h"

namespace tournament {
namespace {

std::string OutOf(int a_left, int a_most) {
    return std::to_string(a_left) + "/" + std::to_string(a_most);
}

} // namespace

ZVKInfoRetryModel::ZVKInfoRetryModel(const std::string& a_userName, int a_maxRetriesDay, int a_maxRetriesInvitation,
                                     int a_retriesDay, int a_retriesInvitation)
    : m_userName(frame::StringExtensions::StringUpperCase(a_userName)), m_maxRetriesDay(a_maxRetriesDay),
      m_maxRetriesInvitation(a_maxRetriesInvitation), m_retriesDay(a_retriesDay),
      m_retriesInvitation(a_retriesInvitation) {}

void ZVKInfoRetryModel::ShareCode() const {
    frame::MobileUtilities::Share(m_userName);
}

void InfoRetriesSubview::OnFirstRun() {
    // Every widget reference is tested on its own, so a template may leave some out and the rest
    // still work.
    if (engine::ui::Button* invite = m_invite.Get())
        invite->OnClick().AddListener(engine::Delegate<>::Bind<&InfoRetriesSubview::OnInvite>(*this));
    if (engine::ui::Button* back = m_back.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&InfoRetriesSubview::OnClickClose>(*this));
    const ZVKInfoRetryModel& model = Model();
    if (engine::ui::Label* day = m_retryDay.Get()) day->SetText(OutOf(model.RetriesDay(), model.MaxRetriesDay()));
    if (engine::ui::Label* invitation = m_retryInvi.Get())
        invitation->SetText(OutOf(model.RetriesInvitation(), model.MaxRetriesInvitation()));
    // The mark follows the sum of both kinds of tries: 0 per day and 1 by invitation still shows
    // the sprite for tries left.
    if (engine::ui::Image* retries = m_retries.Get())
        retries->SetSprite(model.HaveRetries() ? m_yesRetries.Shared() : m_noRetries.Shared());
    // The label's own text serves as the pattern: with 2 daily tries and 0 by invitation, "*"
    // becomes "2". The pattern is overwritten by the result, so a second pass would find no "*" to
    // replace.
    if (engine::ui::Label* title = m_mainTitle.Get())
        title->SetText(frame::StringExtensions::Replace(title->Text(), "*", std::to_string(model.TotalRetries())));
}

void InfoRetriesSubview::OnClickClose() {
    engine::Destroy(Object());
}

} // namespace tournament
