/*
 * Builds a tutorial as a chain of tween sequences. Each step appends its fade-in to the current
 * sequence, followed by a callback that arms the buttons, and then makes its own paused fade-out
 * sequence the current one. A press plays that fade-out, and with it whatever later steps appended
 * behind it. Handles to one script share a State, so steps added from an answer's action continue
 * the same chain.
 */
#include "home/tutorial/TutorialScript.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "home/tutorial/AppTutorialEnviroment.h"

namespace home {
namespace {

using engine::tween::Sequence;
using engine::tween::Tween;
using engine::tween::TweenEngine;

// Wraps a part in a Ref once it is known to exist, so a missing part fails when the script is
// built and not in the middle of a tutorial.
template <typename T> engine::Ref<T> Required(T* a_part, const char* a_name) {
    if (a_part == nullptr)
        throw std::invalid_argument(std::string("TutorialScript: the tutorial overlay has no ") + a_name +
                                    "; set it in the overlay's template");
    return engine::Ref<T>(a_part);
}

void SetAlpha(engine::ui::Label& a_text, float a_alpha) {
    // Colour is read, changed and written back so that only the alpha differs.
    engine::Color color = a_text.GetColor();
    color.a = a_alpha;
    a_text.SetColor(color);
}

} // namespace

struct TutorialScript::State {
    engine::Ref<engine::ui::Label> m_topText;
    engine::Ref<engine::ui::Label> m_bottomText;
    engine::Ref<engine::ui::CanvasGroup> m_questionButtons;
    engine::Ref<engine::ui::Button> m_continueButton;
    engine::Ref<engine::ui::Button> m_yesButton;
    engine::Ref<engine::ui::Button> m_noButton;
    // The sequence the next step appends to: at first the one that plays at once, after a step
    // that step's closing.
    Sequence m_sequence;
    // The script's sequences are keyed to the overlay, which kills them when it goes, paused ones included.
    const AppTutorialEnviroment* m_overlay{};
    // Weak, so the script does not prolong the overlay's life; each sequence gets it as its
    // liveness.
    std::weak_ptr<const void> m_overlayLiveness;
};

TutorialScript::TutorialScript(AppTutorialEnviroment& a_enviroment)
    : m_state(std::make_shared<State>(State{
          .m_topText = Required(a_enviroment.TextUp(), "upper text"),
          .m_bottomText = Required(a_enviroment.TextDown(), "lower text"),
          .m_questionButtons = Required(a_enviroment.QuestionButtons(), "question buttons group"),
          .m_continueButton = Required(a_enviroment.TutorialButton(), "continue button"),
          .m_yesButton = Required(a_enviroment.YesButton(), "yes button"),
          .m_noButton = Required(a_enviroment.NoButton(), "no button"),
          .m_sequence = {},
          .m_overlay = &a_enviroment,
          .m_overlayLiveness = a_enviroment.GetLifetime().Token(),
      })) {
    // The texts turn transparent when the sequence starts, so the first fade-in has something to
    // fade from. The Refs are tested because a label may be gone by then.
    m_state->m_sequence = NewSequence(Playing::Now).OnStart([top = m_state->m_topText, bottom = m_state->m_bottomText] {
        if (top) SetAlpha(*top, 0.0f);
        if (bottom) SetAlpha(*bottom, 0.0f);
    });
}

TutorialScript& TutorialScript::ShowTextUp(std::string a_text) {
    ShowOne(*m_state->m_topText, std::move(a_text));
    return *this;
}

TutorialScript& TutorialScript::ShowTextDown(std::string a_text) {
    ShowOne(*m_state->m_bottomText, std::move(a_text));
    return *this;
}

TutorialScript& TutorialScript::ShowText(std::string a_up, std::string a_down) {
    const Sequence closing =
        NewSequence(Playing::Paused).Append(TextFadeOut(*m_state->m_topText)).Join(TextFadeOut(*m_state->m_bottomText));
    // Join runs the lower text's fade alongside the upper one, so both take 0.5 seconds together
    // and not 1 second in a row.
    m_state->m_sequence.Append(TextFadeIn(*m_state->m_topText, std::move(a_up)))
        .Join(TextFadeIn(*m_state->m_bottomText, std::move(a_down)));
    Close(m_state->m_sequence, closing);
    return *this;
}

void TutorialScript::AskQuestion(std::string a_up, Answer a_yes, Answer a_no, std::string a_down) {
    const Sequence closing = NewSequence(Playing::Paused)
                                 .Append(TextFadeOut(*m_state->m_topText))
                                 .Join(TextFadeOut(*m_state->m_bottomText))
                                 .Join(QuestionButtonsFadeOut());
    // A copy of the handle, which still names the old sequence once the closing becomes the
    // current one.
    const Sequence opening = m_state->m_sequence;
    opening.Append(TextFadeIn(*m_state->m_topText, std::move(a_up)));
    if (!a_down.empty()) opening.Join(TextFadeIn(*m_state->m_bottomText, std::move(a_down)));
    // The answers are armed after the fades, so a press while the question is still appearing does
    // not answer it.
    opening.Join(QuestionButtonsFadeIn()).AppendCallback(ArmAnswers(closing, std::move(a_yes), std::move(a_no)));
    m_state->m_sequence = closing;
}

// The action belongs to the sequence that is current at this call. A step added later appends its
// opening to that same sequence, so the action would run once that opening is done; call this
// after the last step.
void TutorialScript::OnEnd(std::function<void()> a_action) const {
    m_state->m_sequence.OnComplete(std::move(a_action));
}

void TutorialScript::DuringEnd(std::function<void()> a_action) const {
    // The joined sequence contains only a callback and takes no time, so right after a step the
    // action falls at the start of the fade-out.
    m_state->m_sequence.Join(NewSequence(Playing::Now).AppendCallback(std::move(a_action)));
}

void TutorialScript::Stop() {
    // The replaced sequence is neither killed nor completed; a closing that waits for its button
    // still waits.
    m_state->m_sequence = NewSequence(Playing::Now);
}

Tween TutorialScript::TextFadeIn(engine::ui::Label& a_text, std::string a_content) const {
    return engine::tween::Fade(TweenEngine::Shared(), a_text, 1.0f, TIME_FADE)
        .OnStart([text = engine::Ref<engine::ui::Label>(a_text), content = std::move(a_content)] {
            if (text) text->SetText(content);
        });
}

Tween TutorialScript::TextFadeOut(engine::ui::Label& a_text) const {
    return engine::tween::Fade(TweenEngine::Shared(), a_text, 0.0f, TIME_FADE);
}

Tween TutorialScript::QuestionButtonsFadeIn() const {
    return engine::tween::Fade(TweenEngine::Shared(), *m_state->m_questionButtons, 1.0f, TIME_FADE)
        .OnStart([group = m_state->m_questionButtons] {
            if (group) group->Object().SetActive(true);
        });
}

Tween TutorialScript::QuestionButtonsFadeOut() const {
    return engine::tween::Fade(TweenEngine::Shared(), *m_state->m_questionButtons, 0.0f, TIME_FADE)
        .OnComplete([group = m_state->m_questionButtons] {
            if (group) group->Object().SetActive(false);
        });
}

Sequence TutorialScript::NewSequence(Playing a_playing) const {
    // The overlay is the target, which is how its KillTarget call finds these sequences on
    // destruction.
    const Sequence sequence =
        TweenEngine::Shared().NewSequence().SetTarget(m_state->m_overlay).SetLiveness(m_state->m_overlayLiveness);
    if (a_playing == Playing::Paused) sequence.Pause();
    return sequence;
}

std::function<void()> TutorialScript::ArmContinue(Sequence a_closing) const {
    return [button = m_state->m_continueButton, a_closing] {
        if (!button) return;
        // The listeners of earlier steps are dropped first, so a press plays this step's closing
        // alone.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(button->GetLifetime(), [a_closing] { a_closing.Play(); });
    };
}

std::function<void()> TutorialScript::ArmAnswers(Sequence a_closing, Answer a_yes, Answer a_no) const {
    // The listeners made here hold the shared state, so an answer can still extend the script
    // after the caller's handle is gone.
    return [state = m_state, a_closing, yes = std::move(a_yes), no = std::move(a_no)] {
        if (!state->m_yesButton || !state->m_noButton) return;
        // One answer per question: the first press disarms both buttons before anything else runs.
        const auto answer = [state, a_closing](const Answer& a_action) {
            state->m_yesButton->SetInteractable(false);
            state->m_noButton->SetInteractable(false);
            a_closing.Play();
            // A new handle on the same state, so the action's steps go to the current sequence:
            // this question's closing, unless steps were added after the question. An empty action
            // is skipped and the closing plays all the same.
            TutorialScript script(state);
            if (a_action) a_action(script);
        };
        // Both buttons are reset because an earlier question leaves them disabled and with its own
        // listeners attached.
        for (engine::ui::Button* button : {state->m_yesButton.Get(), state->m_noButton.Get()}) {
            button->OnClick().RemoveAllListeners();
            button->SetInteractable(true);
        }
        state->m_yesButton->OnClick().AddListener(state->m_yesButton->GetLifetime(), [answer, yes] { answer(yes); });
        state->m_noButton->OnClick().AddListener(state->m_noButton->GetLifetime(), [answer, no] { answer(no); });
    };
}

void TutorialScript::ShowOne(engine::ui::Label& a_text, std::string a_content) {
    const Sequence closing = NewSequence(Playing::Paused).Append(TextFadeOut(a_text));
    // The opening has to go into the current sequence before Close replaces it, or the text would
    // wait behind its own fade-out.
    m_state->m_sequence.Append(TextFadeIn(a_text, std::move(a_content)));
    Close(m_state->m_sequence, closing);
}

void TutorialScript::Close(Sequence a_opening, Sequence a_closing) {
    // The callback is appended after the fade-in, so the button closes this step only once its
    // text is fully shown.
    a_opening.AppendCallback(ArmContinue(a_closing));
    m_state->m_sequence = a_closing;
}

} // namespace home
