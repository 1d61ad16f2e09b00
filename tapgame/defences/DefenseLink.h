#pragma once

#include <memory>

namespace tapgame {

// What a behaviour keeps of the defence that handed it out: the defence while it lives, null once the
// game that owned it is gone, since a character can outlast its game's model by a frame.
//
//   DefenseLink<DefenseRubberDuck> m_defenseRubberDuck{defence};
//   if (DefenseRubberDuck* duck = m_defenseRubberDuck.Get()) duck->OnTap(scale);
//
// A small copyable value; main thread only.
template <typename Kind> class DefenseLink {
public:
    explicit DefenseLink(Kind& a_defense) : m_defense(&a_defense), m_token(a_defense.GetLifetime().Token()) {}

    [[nodiscard]] Kind* Get() const noexcept { return m_token.expired() ? nullptr : m_defense; }

private:
    Kind* m_defense;
    std::weak_ptr<const void> m_token;
};

} // namespace tapgame
