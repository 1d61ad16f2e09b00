/*
 * Runs the result screen from the model's answer to the final reveal. OnConstruct() hides both
 * pages, subscribes and asks for the result; LoadResultInfo() fills the first page and then
 * requests the accessories, whose arrival spins the Pimbo in and shows the page. OnNext() turns to
 * the second page and makes the box; TextAnim() then walks through the counters one by one and
 * ends in Mix(). WinOrLose() picks the reveal from m_moneyWon, stored back when the result came.
 * Timelines come from NewScreenSequence(), which ties them to m_lifetime.
 */
#include "tournament/results/ZVKResultGameView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "backend/dto/store/StoreItemAccesoryType.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "services/ar/IARManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"
#include "tournament/results/BoxAnimator.h"
#include "tournament/results/ColorKeys.h"
#include "tournament/results/LeagueTables.h"
#include "tournament/results/PrizeText.h"
#include "tournament/results/ResultPopUps.h"
#include "tournament/trunk/ItemPictures.h"

namespace tournament {
namespace {

using engine::tween::TweenEngine;

constexpr engine::Vector3 PIMBO_OFFSET{0.0f, 0.5f, 15.0f};
constexpr float PIMBO_START_SCALE = 0.1f;
// 720 degrees are two full turns about z, made within the two seconds of PIMBO_SPIN_SECONDS.
constexpr engine::Vector3 PIMBO_SPIN_END{0.0f, 0.0f, 720.0f};

void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

// For a component, the whole scene object it sits on is switched, not the component alone. A Ref
// to a SceneObject takes the plain overload above.
template <typename T> void SetShown(const engine::Ref<T>& a_component, bool a_shown) {
    if (T* component = a_component.Get()) component->Object().SetActive(a_shown);
}

// A page that shows nothing and takes no touch, or one that does both.
void SetPage(engine::ui::CanvasGroup* a_page, bool a_visible) {
    if (a_page == nullptr) return;
    a_page->SetAlpha(a_visible ? 1.0f : 0.0f);
    a_page->SetInteractable(a_visible);
    a_page->SetBlocksRaycasts(a_visible);
}

// Unlike SetPage() this leaves alpha alone: the callers have set it already or a fade has just
// brought it to 1.
void SetTouchable(const engine::Ref<engine::ui::CanvasGroup>& a_page) {
    if (engine::ui::CanvasGroup* page = a_page.Get()) {
        page->SetInteractable(true);
        page->SetBlocksRaycasts(true);
    }
}

// The first accessory of the slot, or none.
std::optional<backend::StoreItemIdentifier> FirstOfSlot(const ZVKResultGameViewModel::Accessories& a_accessories,
                                                        backend::StoreItemAccesoryType a_slot) {
    // The subcategory id holds the slot's enum value. If two items share a slot, the earlier one
    // in the list wins.
    const auto found =
        std::find_if(a_accessories.begin(), a_accessories.end(), [a_slot](const backend::StoreItemIdentifier& a_item) {
            return a_item.SubcategoryId() == static_cast<int>(a_slot);
        });
    if (found == a_accessories.end()) return std::nullopt;
    return *found;
}

} // namespace

void ZVKResultGameView::OnConstruct() {
    // Waking: both pages hidden and untouchable until their content is in.
    SetPage(m_presentation.Get(), false);
    SetPage(m_result.Get(), false);
    // This counter is the template that InstantiateTicketBox() copies, so it stays hidden itself
    // and each copy is switched on.
    SetShown(m_ticketBox, false);
    if (m_audioSourcesTemplate)
        m_audioSources =
            *engine::Instantiate(m_audioSourcesTemplate, &Object()).GetComponent<frame::GenericAudioSources>();

    if (engine::ui::Canvas* canvas = m_canvasContentResult.Get())
        canvas->SetWorldCamera(Model().ARManager().GetCamera());

    using Self = ZVKResultGameView;
    // Each button is paired with its handler here; a button the template leaves out is passed
    // over.
    for (const auto& [button, action] :
         {std::pair{&m_backBtn, engine::Delegate<>::Bind<&Self::OnBack>(*this)},
          std::pair{&m_playAgainBtn, engine::Delegate<>::Bind<&Self::OnPlayAgain>(*this)},
          std::pair{&m_wallet, engine::Delegate<>::Bind<&Self::OnClaim>(*this)},
          std::pair{&m_nextBtn, engine::Delegate<>::Bind<&Self::OnNext>(*this)}})
        if (engine::ui::Button* control = button->Get()) control->OnClick().AddListener(action);
    // Play again returns in LoadTickets() when there are no tickets, otherwise at the end of a
    // reveal. The wallet button returns after a win.
    SetShown(m_playAgainBtn, false);
    SetShown(m_wallet, false);

    using frame::Listener;
    const auto addTo = [](auto a_subscription, frame::ZVKCompositeDisposable& a_disposables) {
        frame::ZVKReactivePropertyExtensions::AddTo(std::move(a_subscription), a_disposables);
    };
    addTo(Model().CurrentAccessories().Subscribe(
              Listener<ZVKResultGameViewModel::Accessories>::Bind<&Self::InstatiatePimbo>(*this)),
          Disposables());
    addTo(Model().ShowRateApp().Subscribe(Listener<bool>::Bind<&Self::OnShowRateApp>(*this)), Disposables());
    addTo(Model().ResultFailed().Subscribe(Listener<bool>::Bind<&Self::OnResultFailed>(*this)), Disposables());
    addTo(Model().DTO().Subscribe(Listener<backend::TapperResultDTO>::Bind<&Self::LoadResultInfo>(*this)),
          Disposables());
    // Asked for last, so that even an answer given during this call finds the handlers above in
    // place.
    Model().GetResult();
}

void ZVKResultGameView::OnFirstRun() {
    // The music starts with the screen's first frame, once the screen is shown.
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && m_mainClip)
        audio->PlayMusic(m_mainClip.Shared(), 0.0f);
}

void ZVKResultGameView::ExtendedOnFrame() {
    // The colours run through their keys in 15 seconds and back in the next 15: at 7.5 s t is 0.5,
    // at 15 s it is 1, at 22.5 s it is 0.5 again.
    const float t = engine::Mathf::PingPong(engine::Time::TimeSinceStart() / BACKDROP_SECONDS, 1.0f);
    if (engine::ui::Image* background = m_background.Get())
        background->SetColor(ColorKeys::Evaluate(m_backgroundGradient, t));
    if (engine::ui::Image* lines = m_lines.Get()) lines->SetColor(ColorKeys::Evaluate(m_linesGradient, t));
}

// ---- First page

void ZVKResultGameView::LoadResultInfo(const backend::TapperResultDTO& a_result) {
    const bool hasDudid = a_result.Dudid() != 0;
    SetShown(m_dudidWonContainer, hasDudid);
    if (hasDudid) {
        if (engine::ui::Label* dudid = m_dudidWonText.Get()) {
            dudid->Object().SetActive(true);
            dudid->SetText(std::to_string(a_result.Dudid()));
        }
        SetShown(m_loadingDudid, false);
    }
    ShowPowerUps(a_result.PowerUps());
    LoadTickets(a_result.TicketsNumber());
    // Kept for WinOrLose(), which runs much later, on the second page.
    m_moneyWon = a_result.Prize();
    if (engine::ui::Label* money = m_moneyWonText.Get()) money->SetText(PrizeText::WithSymbol(m_moneyWon));
    // Comes after the texts and tickets because the accessories' arrival starts showing the page,
    // which should be filled by then.
    Model().GetCurrentAccessories();
}

// Makes one copy of the template per power-up, beside the template under the same parent. An empty
// list hides the container.
void ZVKResultGameView::ShowPowerUps(const std::vector<backend::StoreItemIdentifier>& a_powerUps) {
    SetShown(m_powerUpsWonContainer, !a_powerUps.empty());
    engine::SceneObject* powerUpTemplate = m_powerUp.Get();
    if (powerUpTemplate == nullptr) return;
    for (const backend::StoreItemIdentifier& item : a_powerUps) {
        engine::SceneObject& copy = engine::Instantiate(*powerUpTemplate, powerUpTemplate->Parent());
        copy.SetActive(true);
        // The name label is looked for on the copy's first child; the icon's image sits on the
        // copy itself.
        if (copy.ChildCount() > 0)
            if (auto* name = copy.GetChild(0).GetComponent<engine::ui::Label>())
                name->SetText(frame::ZVKLocalizationService::GetTextByKey(
                    services::ItemNomenclature::GetItemName(item.CategoryId(), item.SubcategoryId(), item.ItemId())));
        // The icon can arrive after the copy is gone, so the callback holds a Ref and checks it.
        // With no icon loaded the template's sprite stays.
        LoadItemIcon(Model().AssetBundleManager(), item.CategoryId(), item.SubcategoryId(), item.ItemId(),
                     [icon = engine::Ref<engine::ui::Image>(copy.GetComponent<engine::ui::Image>())](
                         const std::shared_ptr<engine::Sprite>& a_icon) {
                         if (engine::ui::Image* image = icon.Get(); image != nullptr && a_icon)
                             image->SetSprite(a_icon);
                     });
    }
}

void ZVKResultGameView::LoadTickets(const backend::TicketsNumber& a_tickets) {
    // The order of this list is the order of m_ticketsBoxes, and so the order in which TextAnim()
    // counts. With 3 silver and 2 gold tickets, silver gets index 0 and gold index 1; leagues with
    // none get no counter.
    for (const backend::League league : {backend::League::bronze, backend::League::silver, backend::League::gold,
                                         backend::League::platinum, backend::League::diamond})
        if (const int amount = LeagueTables::Tickets(a_tickets, static_cast<int>(league)); amount > 0)
            InstantiateTicketBox(league, amount);
    // Judged by the counters made, not by the amounts: if the counter template is missing, the
    // screen behaves as if there were no tickets and offers back and play again.
    const bool hasTickets = !m_ticketsBoxes.empty();
    SetShown(m_backBtn, !hasTickets);
    SetShown(m_nextBtn, hasTickets);
    if (!hasTickets) SetShown(m_playAgainBtn, true);
}

void ZVKResultGameView::InstantiateTicketBox(backend::League a_league, int a_amount) {
    TicketsBox* boxTemplate = m_ticketBox.Get();
    if (boxTemplate == nullptr) return;
    TicketsBox& counter = engine::Instantiate(*boxTemplate, boxTemplate->Object().Parent());
    counter.Object().SetActive(true);
    counter.Set(a_league, a_amount, LeagueTables::Entry(m_ticketsSprites, static_cast<int>(a_league)));
    // Tested before the new counter is added, so the first one keeps its full size and the later
    // ones wait at 0.7.
    if (!m_ticketsBoxes.empty()) counter.GetTransform().SetLocalScale(engine::Vector3::One() * WAITING_COUNTER_SCALE);
    m_ticketsBoxes.emplace_back(counter);
}

void ZVKResultGameView::InstatiatePimbo(const ZVKResultGameViewModel::Accessories& a_accessories) {
    engine::Camera* camera = m_capturingCamera.Get();
    // A Pimbo that is still alive also ends here, so a second delivery of accessories does not
    // make another one.
    if (!m_pimboTemplate || camera == nullptr || m_pimbo) {
        // Nothing to spin in: the page still shows.
        if (engine::ui::CanvasGroup* presentation = m_presentation.Get()) presentation->SetAlpha(1.0f);
        SetTouchable(m_presentation);
        return;
    }
    engine::SceneObject& object = engine::Instantiate(m_pimboTemplate, &Object());
    // The offset is added along the world's axes; the camera's rotation plays no part in it.
    object.GetTransform().SetPositionAndRotation(camera->GetTransform().Position() + PIMBO_OFFSET,
                                                 engine::Quaternion::Identity());
    auto* pimbo = object.GetComponent<tapgame::Pimbo>();
    if (pimbo == nullptr) return;
    m_pimbo = *pimbo;
    pimbo->Construct(Model().PimboModel());
    using Slot = backend::StoreItemAccesoryType;
    // A slot without an accessory is passed as an empty optional.
    Model().DressPimbo(FirstOfSlot(a_accessories, Slot::Pet), FirstOfSlot(a_accessories, Slot::Top),
                       FirstOfSlot(a_accessories, Slot::Bottom), *pimbo);
    SpinPimboIn(*pimbo);
}

void ZVKResultGameView::SpinPimboIn(tapgame::Pimbo& a_pimbo) {
    TweenEngine& tweens = TweenEngine::Shared();
    engine::Transform& transform = a_pimbo.GetTransform();
    // Sets the small starting size as the timeline starts, so that the growth below runs from 0.1
    // to 1. The Pimbo is held by Ref because SetChest() destroys it.
    engine::tween::Sequence spin = NewScreenSequence().OnStart([pimbo = engine::Ref<tapgame::Pimbo>(a_pimbo)] {
        if (tapgame::Pimbo* live = pimbo.Get())
            live->GetTransform().SetLocalScale(engine::Vector3::One() * PIMBO_START_SCALE);
    });
    // Join runs the turn alongside the growth, while the fade is appended after both. The page is
    // therefore fully visible after 2.0 + 0.3 = 2.3 seconds, and takes touches from then on.
    spin.Append(engine::tween::Scale(tweens, transform, 1.0f, PIMBO_SPIN_SECONDS).SetEase(engine::tween::Ease::OutSine))
        .Join(engine::tween::Rotate(tweens, transform, PIMBO_SPIN_END, PIMBO_SPIN_SECONDS,
                                    engine::tween::RotateMode::FastBeyond360));
    if (engine::ui::CanvasGroup* presentation = m_presentation.Get())
        spin.Append(engine::tween::Fade(tweens, *presentation, 1.0f, PRESENTATION_FADE_SECONDS));
    spin.OnComplete(engine::BindToLifetime(m_lifetime, [this] { SetTouchable(m_presentation); }));
}

void ZVKResultGameView::OnShowRateApp(const bool& a_show) {
    // A false value asks for nothing and closes nothing.
    if (!a_show) return;
    ResultPopUps::ShowRatePrompt(m_rateAppViewPart,
                                 m_canvasContentResult ? m_canvasContentResult.Get()->Object() : Object(),
                                 Model().PlayerManager());
}

void ZVKResultGameView::OnResultFailed(const bool& a_failed) {
    // The pop-up's callback takes the same way out as the back button.
    if (a_failed) ResultPopUps::ShowFailure(Object(), m_lifetime, [this] { BackButtonAction(); });
}

// ---- Second page

void ZVKResultGameView::OnNext() {
    // Touches are let in when the half-second fade ends; the box below is made at once, without
    // waiting for it.
    if (engine::ui::CanvasGroup* result = m_result.Get())
        NewScreenSequence()
            .Append(engine::tween::Fade(TweenEngine::Shared(), *result, 1.0f, PAGE_FADE_SECONDS))
            .OnComplete(engine::BindToLifetime(m_lifetime, [this] { SetTouchable(m_result); }));
    // Next goes away and back takes over, now that the page has been turned.
    SetShown(m_nextBtn, false);
    SetShown(m_backBtn, true);
    SetChest();
}

void ZVKResultGameView::SetChest() {
    // A box still standing means the page is set up. Going on would make a second box and add
    // another 17 degrees, since the camera is turned relative to where it stands.
    if (m_boxPrize) return;
    if (tapgame::Pimbo* pimbo = m_pimbo.Get()) engine::Destroy(pimbo->Object());
    if (engine::Camera* camera = m_capturingCamera.Get())
        camera->GetTransform().Rotate(engine::Vector3{CAMERA_BOX_TILT_DEGREES, 0.0f, 0.0f});
    if (!m_boxTemplate) return;
    auto* box = engine::Instantiate(m_boxTemplate, m_boxParent.Get()).GetComponent<BoxAnimator>();
    if (box == nullptr) return;
    m_boxPrize = *box;
    // OnNext() does not start the ticket count; that is left to the box, through the screen handed
    // over here.
    box->SetResultGame(*this);
    // The flying tickets are pushed by the box's force field and stopped by its plane.
    if (engine::ParticleSystem* particles = m_particleSystem.Get()) particles->ExternalForces().m_enabled = true;
}

void ZVKResultGameView::TextAnim(std::size_t a_index) {
    // Covers a call for counter 0 when there are no counters at all.
    if (a_index >= m_ticketsBoxes.size()) return;
    TicketsBox* counter = m_ticketsBoxes[a_index].Get();
    if (counter == nullptr) return;
    // The counting one takes full size and the first place among its siblings; it shrinks again
    // before the next one starts.
    counter->GetTransform().SetLocalScale(engine::Vector3::One());
    counter->Object().SetAsFirstSibling();
    // Read once, so that the burst and the countdown work from the same number.
    const int tickets = counter->Amount();
    if (engine::ParticleSystem* particles = m_particleSystem.Get()) {
        // Stopped before the burst is rewritten and played again below, so each counter gets its
        // own run from time zero.
        particles->Stop();
        // A league without a material keeps the one set before.
        if (engine::ParticleSystemRenderer* renderer = m_particleSystemRenderer.Get())
            if (auto material = LeagueTables::Entry(m_ticketsMaterials, static_cast<int>(counter->League())))
                renderer->SetSharedMaterial(std::move(material));
        std::vector<engine::ParticleBurst>& bursts = particles->Emission().m_bursts;
        // front() on an empty vector is undefined, so one burst is made first.
        if (bursts.empty()) bursts.emplace_back();
        // One particle per ticket, spread over the two seconds of flight: 4 tickets give 4
        // repeats, 2.0 / 4 = 0.5 s apart. The max() keeps an amount of zero from dividing by zero.
        bursts.front() = {0.0f, engine::ParticleRange::Constant(1.0f), tickets,
                          TICKETS_FLIGHT_SECONDS / static_cast<float>(std::max(tickets, 1))};
        particles->Play();
    }
    TweenEngine& tweens = TweenEngine::Shared();
    const engine::Ref<TicketsBox> handle = *counter;
    // Each counter takes 0.6 s of waiting and 2.0 s of counting, so the next one starts 2.6 s
    // after it; three counters need 7.8 s.
    NewScreenSequence()
        .AppendInterval(COUNT_DELAY_SECONDS)
        .Append(engine::tween::Float(tweens, static_cast<float>(tickets), 0.0f, COUNT_SECONDS,
                                     [handle](float a_value) {
                                         // Rounded to the nearest whole ticket: 2.6 shows as 3,
                                         // where a plain cast would show 2 and reach zero too
                                         // early.
                                         if (TicketsBox* live = handle.Get())
                                             live->ShowAmount(static_cast<int>(std::lround(a_value)));
                                     }))
        .OnComplete(engine::BindToLifetime(m_lifetime, [this, a_index, handle] {
            // With two counters, index 0 gives 1 >= 2, which is false, and goes on to index 1;
            // there 2 >= 2 holds and the box is mixed. The last counter keeps its full size.
            if (a_index + 1 >= m_ticketsBoxes.size()) {
                engine::Log::Message("Complete");
                Mix();
                return;
            }
            if (TicketsBox* live = handle.Get())
                live->GetTransform().SetLocalScale(engine::Vector3::One() * WAITING_COUNTER_SCALE);
            TextAnim(a_index + 1);
        }));
}

void ZVKResultGameView::Mix() {
    // Starts the mixing and fades the loto page out. The reveal is not chained here: WinOrLose()
    // has to be called separately.
    engine::tween::Sequence mix = NewScreenSequence().OnStart(engine::BindToLifetime(m_lifetime, [this] {
        if (BoxAnimator* box = m_boxPrize.Get())
            if (engine::Animator* animator = box->GetAnimator()) animator->SetBool(BoxAnimator::MIX_PARAMETER, true);
    }));
    if (engine::ui::CanvasGroup* loto = m_loto.Get())
        mix.Append(engine::tween::Fade(TweenEngine::Shared(), *loto, 0.0f, PAGE_FADE_SECONDS));
}

void ZVKResultGameView::WinOrLose() {
    // Both branches add their steps to this one timeline, so the delay of 1.5 seconds holds for
    // either.
    engine::tween::Sequence reveal = NewScreenSequence().SetDelay(REVEAL_DELAY_SECONDS);
    // An amount other than zero counts as a win. m_moneyWon starts at zero, so without a result
    // the loss is shown.
    if (m_moneyWon != 0.0f)
        RevealWin(reveal);
    else
        RevealLoss(reveal);
}

void ZVKResultGameView::RevealWin(engine::tween::Sequence& a_reveal) {
    TweenEngine& tweens = TweenEngine::Shared();
    a_reveal.OnStart(engine::BindToLifetime(m_lifetime, [this] {
        if (BoxAnimator* box = m_boxPrize.Get())
            if (engine::Animator* animator = box->GetAnimator()) animator->SetBool(BoxAnimator::WIN_PARAMETER, true);
    }));
    // Steps inserted at 0 run side by side instead of one after another; a missing page, camera or
    // label just drops its own step.
    if (engine::ui::CanvasGroup* won = m_won.Get())
        a_reveal.Insert(0.0f, engine::tween::Fade(tweens, *won, 1.0f, PAGE_FADE_SECONDS));
    if (engine::Camera* camera = m_capturingCamera.Get())
        a_reveal.Insert(0.0f,
                        engine::tween::Rotate(tweens, camera->GetTransform(),
                                              engine::Vector3{CAMERA_REVEAL_DEGREES, 0.0f, 0.0f}, PAGE_FADE_SECONDS));
    if (engine::ui::Label* money = m_moneyWonText.Get()) {
        a_reveal.Insert(0.0f, engine::tween::Scale(tweens, money->GetTransform(), 1.0f, 1.0f));
        // Anchored movement needs a RectTransform. A label on another kind of transform is still
        // scaled but does not fly.
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&money->GetTransform()))
            a_reveal.Insert(0.0f, engine::tween::JumpAnchored(tweens, *rect, MONEY_FLIGHT_END, 1.0f, 1, 1.0f));
    }
    // At 2.0 s the half-second fades and the one-second money flight are over, so the buttons
    // appear on a finished picture.
    a_reveal.InsertCallback(REVEAL_SECONDS, engine::BindToLifetime(m_lifetime, [this] {
                                SetShown(m_playAgainBtn, true);
                                SetShown(m_wallet, true);
                            }));
}

void ZVKResultGameView::RevealLoss(engine::tween::Sequence& a_reveal) {
    TweenEngine& tweens = TweenEngine::Shared();
    a_reveal.OnStart(engine::BindToLifetime(m_lifetime, [this] {
        if (BoxAnimator* box = m_boxPrize.Get())
            if (engine::Animator* animator = box->GetAnimator()) animator->SetBool(BoxAnimator::LOSE_PARAMETER, true);
    }));
    // The page and its background fade in together, and either may be absent.
    for (const engine::Ref<engine::ui::CanvasGroup>* group : {&m_lose, &m_loseBg})
        if (engine::ui::CanvasGroup* page = group->Get())
            a_reveal.Insert(0.0f, engine::tween::Fade(tweens, *page, 1.0f, PAGE_FADE_SECONDS));
    if (engine::Camera* camera = m_capturingCamera.Get())
        a_reveal.Insert(0.0f,
                        engine::tween::Rotate(tweens, camera->GetTransform(),
                                              engine::Vector3{CAMERA_REVEAL_DEGREES, 0.0f, 0.0f}, PAGE_FADE_SECONDS));
    // The same moment as after a win, but without the wallet button, as there is no money to
    // claim.
    a_reveal.InsertCallback(REVEAL_SECONDS,
                            engine::BindToLifetime(m_lifetime, [this] { SetShown(m_playAgainBtn, true); }));
}

engine::tween::Sequence ZVKResultGameView::NewScreenSequence() const {
    // ExtendedDispose() ends m_lifetime, whose token every sequence made here carries. A new
    // timeline should start from this method too, since the callbacks reach into the screen and
    // its objects.
    return TweenEngine::Shared().NewSequence().SetLiveness(m_lifetime.Token());
}

} // namespace tournament
