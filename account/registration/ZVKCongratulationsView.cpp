/*
 * Plays the congratulations as one sequence made of two parts that start together: the texts
 * replacing each other, and a timer that calls the model's Continue. The general light is switched
 * off for the duration and comes back in ExtendedDispose, which also stops the sequence.
 */
#include "account/registration/ZVKCongratulationsView.h"

#include "account/common/VaryingVoice.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace account {

void ZVKCongratulationsView::OnFirstRun() {
    PlayOnceWithVaryingVoice(m_audioSource.Get(), m_congratulationClip);
    if (engine::SceneObject* light = engine::FindObject(GENERAL_LIGHT_NAME)) {
        // Remembered so that ExtendedDispose can switch the same light on again; without such an
        // object there is nothing to restore.
        m_lightGeneral = *light;
        light->SetActive(false);
    }
    // The pop-in scales each text up to 1, so it has to start from 0.
    for (const engine::Ref<engine::SceneObject>& text : m_textos)
        if (engine::SceneObject* object = text.Get()) object->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});

    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // Inserted at 0 beside the texts, so the home opens after 5.12 s however many texts there are,
    // even with none.
    engine::tween::Sequence timer =
        tweens.NewSequence().AppendInterval(CONTINUE_SECONDS).AppendCallback([this] { Model().Continue(); });
    m_sequence =
        tweens.NewSequence().Insert(0.0f, TextsAppearing()).Insert(0.0f, timer).SetLiveness(GetLifetime().Token());
}

engine::tween::Sequence ZVKCongratulationsView::TextsAppearing() {
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::Sequence texts = tweens.NewSequence();
    if (m_textos.empty()) return texts;
    // The texts share the 3 s equally: four texts get 0.75 s each, 0.1875 s popping in and 0.5625
    // s staying, and start at 0, 0.75, 1.5 and 2.25 s.
    const float slot = TEXTS_SECONDS / static_cast<float>(m_textos.size());
    for (std::size_t index = 0; index < m_textos.size(); ++index) {
        engine::SceneObject* text = m_textos[index].Get();
        if (text == nullptr) {
            // A missing text still uses up its slot, so the others keep their times.
            texts = texts.AppendInterval(slot);
            continue;
        }
        // References are captured instead of pointers because the callback runs later, when an
        // object may already be gone.
        const engine::Ref<engine::SceneObject> shown = m_textos[index];
        // The first text replaces nothing, and the last is never replaced, so it stays until the
        // screen closes.
        const engine::Ref<engine::SceneObject> replaced =
            index > 0 ? m_textos[index - 1] : engine::Ref<engine::SceneObject>{};
        engine::tween::Tween pop =
            engine::tween::Scale(tweens, text->GetTransform(), 1.0f, slot * POP_SHARE).OnStart([shown, replaced] {
                if (engine::SceneObject* object = shown.Get()) object->SetActive(true);
                if (engine::SceneObject* object = replaced.Get()) object->SetActive(false);
            });
        texts = texts.Append(pop).AppendInterval(slot * STAY_SHARE);
    }
    return texts;
}

void ZVKCongratulationsView::ExtendedDispose() {
    // The timer's callback uses this view and its model, so it must not fire after the view is
    // disposed.
    m_sequence.Kill();
    if (engine::SceneObject* light = m_lightGeneral.Get()) light->SetActive(true);
}

} // namespace account
