/*
 * Runs one input frame and answers reads about it. BeginFrame moves time and the gyroscope on,
 * starts the frame in the touch and key trackers, then hands each scripted event to the part that
 * keeps its state. The mouse has no state here: its button reads come from the touch tracker.
 */
#include "engine/input/InputState.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/ServiceSlot.h"

namespace engine {

InputState::InputState() {
    m_frameEvents.reserve(16);
}

InputState::~InputState() {
    ServiceSlot<InputState>::Forget(*this);
}

void InputState::BeginFrame(double a_deltaSeconds) {
    // Checked before anything changes, so a refused delta leaves the previous frame's state
    // intact.
    if (!(a_deltaSeconds >= 0.0) || !std::isfinite(a_deltaSeconds))
        throw std::invalid_argument("InputState: a frame of " + std::to_string(a_deltaSeconds) +
                                    " s cannot begin; give a delta of zero or more seconds");
    m_time += a_deltaSeconds;
    m_gyro.Advance(a_deltaSeconds);
    // Cleared before the events are applied, so a jolt lasts a single frame.
    m_jolt = Vector3::Zero();
    m_touches.BeginFrame(m_time);
    m_keyboard.BeginFrame();
    m_frameEvents.clear();
    m_script.TakeFrame(m_frameEvents);
    for (const InputEvent& event : m_frameEvents)
        ApplyEvent(event);
    // Comes after the loop because the tracker has to have received all of the frame's touch
    // events.
    m_touches.CompleteFrame();
}

void InputState::ApplyEvent(const InputEvent& a_event) {
    std::visit(
        [this](const auto& a_item) {
            using Item = std::decay_t<decltype(a_item)>;
            // Jolts take the last branch and add up: two of (1, 0, 0) in one frame give (2, 0, 0).
            if constexpr (std::is_same_v<Item, TouchEvent>)
                m_touches.Apply(a_item);
            else if constexpr (std::is_same_v<Item, KeyEvent>)
                m_keyboard.Apply(a_item);
            else if constexpr (std::is_same_v<Item, TextEvent>)
                m_keyboard.Type(a_item.m_text);
            else
                m_jolt += a_item.m_acceleration;
        },
        a_event);
}

const Touch& InputState::GetTouch(int a_index) const {
    if (a_index < 0 || a_index >= TouchCount())
        throw std::out_of_range("Input: there is no touch " + std::to_string(a_index) + " in this frame; " +
                                std::to_string(TouchCount()) + " fingers touch the screen");
    return m_touches.Touches()[static_cast<std::size_t>(a_index)];
}

bool InputState::IsPrimaryButton(int a_button) {
    if (a_button < 0 || a_button > 2)
        throw std::invalid_argument("Input: mouse button " + std::to_string(a_button) +
                                    " does not exist; use 0, 1 or 2");
    return a_button == 0;
}

bool InputState::GetMouseButton(int a_button) const {
    // The button is checked first, so button 3 throws even when nothing is touched, while 1 and 2
    // give false without asking the tracker.
    return IsPrimaryButton(a_button) && m_touches.MouseHeld();
}

bool InputState::GetMouseButtonDown(int a_button) const {
    return IsPrimaryButton(a_button) && m_touches.MouseWentDown();
}

bool InputState::GetMouseButtonUp(int a_button) const {
    return IsPrimaryButton(a_button) && m_touches.MouseWentUp();
}

} // namespace engine
