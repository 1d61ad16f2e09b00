/*
 * Fills the podium item from the server's list. The first run gives the placed characters their
 * models, subscribes to the podium and then requests it; each podium that arrives is written place
 * by place, pairing a name label with the character at the same index.
 */
#include "home/legacy/LegacyHomeItems.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "frame/reactive/Listener.h"
#include "home/legacy/PimboDressing.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"

namespace home {

void PodiumItemHome::OnFirstRun() {
    ViewItemMenu<HomePodiumItemModel>::OnFirstRun();
    HomePodiumItemModel& model = Model();
    // The characters get their models before the request goes out, because SetPodium dresses them
    // as soon as a podium arrives.
    for (const engine::Ref<tapgame::Pimbo>& winner : m_podiumWinnerPimboCustom)
        if (tapgame::Pimbo* pimbo = winner.Get())
            pimbo->Construct(std::make_shared<tapgame::OffGamePimboModel>(&model.DressingManager()));
    // Subscribing before the request means that even an immediate reply is heard; the value held
    // until then is skipped.
    model.OwnDisposables().Add(model.HomePodiumDTO().Subscribe(
        frame::Listener<std::optional<backend::HomePodiumDTO>>::Bind<&PodiumItemHome::SetPodium>(*this),
        frame::NotifyOnSubscribe::No));
    model.GetMyHomePodium();
}

void PodiumItemHome::SetPodium(const std::optional<backend::HomePodiumDTO>& a_podium) {
    if (!a_podium) return;
    const std::vector<backend::HomePodiumItemDTO>& entries = a_podium->PodiumItems();
    // The podium has as many places as the editor gave it; a longer list from the server must not
    // reach past them.
    if (entries.size() > m_podiumWinnerName.size())
        engine::Log::Error("PodiumItemHome: the podium lists " + std::to_string(entries.size()) + " winners for " +
                           std::to_string(m_podiumWinnerName.size()) +
                           " places; the ones past the places are left out");
    for (std::size_t index = 0; index < entries.size() && index < m_podiumWinnerName.size(); ++index) {
        engine::ui::Label* name = m_podiumWinnerName[index].Get();
        if (name == nullptr) continue;
        const backend::HomePodiumItemDTO& entry = entries[index];
        name->SetText(entry.UserName());
        // A winner without accessories gets only the name, and the character is neither activated
        // nor dressed.
        if (entry.Accessories().empty()) continue;
        // The character list may be shorter than the label list: with three labels and two
        // characters, the third winner is shown by name alone.
        tapgame::Pimbo* pimbo =
            index < m_podiumWinnerPimboCustom.size() ? m_podiumWinnerPimboCustom[index].Get() : nullptr;
        if (pimbo == nullptr) continue;
        pimbo->Object().SetActive(true);
        DressPimbo(Model().DressingManager(), PimboAccessorySlots::FirstOf(entry.Accessories()).AsAccessories(),
                   *pimbo);
    }
}

} // namespace home
