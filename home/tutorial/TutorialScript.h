#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Label;
} // namespace engine::ui

namespace home {

class AppTutorialEnviroment;

// A guided tutorial over the overlay: text steps wait for the continue button, question steps for yes or no,
// and actions hang on the end of a step. Every change is a fade of TIME_FADE seconds.
//
//   TutorialScript script(overlay);
//   script.ShowTextUp("TutoWelcome").ShowText("TutoMap", "TutoTap");
//   script.AskQuestion("TutoAgain?", [](TutorialScript& a_s) { a_s.ShowTextUp("TutoBye"); }, onNo, "");
//   script.OnEnd([this] { Close(); });
//
// Each step appends its opening to the current sequence and makes its closing, a new paused sequence, the
// current one, so the next step waits behind it. A sequence starts on the engine update after it was made:
// build the script in one go on the main thread (or in an answer's action). A script is a handle: copies
// name the same script, which lives as long as its sequences and button listeners, and everything it made
// dies with the overlay.
class TutorialScript {
public:
    static constexpr float TIME_FADE{0.5f};
    using Answer = std::function<void(TutorialScript&)>;

    // Throws std::invalid_argument when the overlay lacks one of its texts or buttons.
    explicit TutorialScript(AppTutorialEnviroment& a_enviroment);

    // Steps; each waits for the continue button before its texts fade out.
    TutorialScript& ShowTextUp(std::string a_text);
    TutorialScript& ShowTextDown(std::string a_text);
    TutorialScript& ShowText(std::string a_up, std::string a_down);
    // A question; the chosen answer's action gets the script and may append further steps. An empty lower
    // text is not shown, but the closing fades the lower text out all the same.
    void AskQuestion(std::string a_up, Answer a_yes, Answer a_no, std::string a_down);

    // Endings. OnEnd runs when the current sequence completes (a second call replaces the first action);
    // DuringEnd runs when the current closing starts, that is on the press that ends the last step.
    void OnEnd(std::function<void()> a_action) const;
    void DuringEnd(std::function<void()> a_action) const;
    // Steps added after this begin at once instead of waiting behind the last step.
    void Stop();

    // Fade building blocks.
    [[nodiscard]] engine::tween::Tween TextFadeIn(engine::ui::Label& a_text, std::string a_content) const;
    [[nodiscard]] engine::tween::Tween TextFadeOut(engine::ui::Label& a_text) const;
    [[nodiscard]] engine::tween::Tween QuestionButtonsFadeIn() const;
    [[nodiscard]] engine::tween::Tween QuestionButtonsFadeOut() const;

private:
    struct State;
    explicit TutorialScript(std::shared_ptr<State> a_state) : m_state(std::move(a_state)) {}

    enum class Playing { Now, Paused };
    [[nodiscard]] engine::tween::Sequence NewSequence(Playing a_playing) const;
    // The callback that makes the continue button play a_closing.
    [[nodiscard]] std::function<void()> ArmContinue(engine::tween::Sequence a_closing) const;
    [[nodiscard]] std::function<void()> ArmAnswers(engine::tween::Sequence a_closing, Answer a_yes, Answer a_no) const;
    void ShowOne(engine::ui::Label& a_text, std::string a_content);
    // Arms the continue button at the end of a_opening and makes a_closing the current sequence.
    void Close(engine::tween::Sequence a_opening, engine::tween::Sequence a_closing);

    std::shared_ptr<State> m_state;
};

} // namespace home
