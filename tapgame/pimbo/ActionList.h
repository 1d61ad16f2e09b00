#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tapgame {

// A callback that handlers join, as the character's models raise them: removal of the character, its
// scoring, its disposal. Empty, raising it does nothing.
//
//   model.OnScore().Add(engine::BindToLifetime(GetLifetime(), [this] { OnScore(); }));
//   m_onScore();
//
// A raise walks the handlers present when it began, so a handler may add another. Handlers that can
// run after their owner is gone must be bound to its life. Main thread only.
template <typename... Args> class ActionList {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler a_handler) {
        if (a_handler) m_handlers.push_back(std::move(a_handler));
    }
    [[nodiscard]] bool Empty() const noexcept { return m_handlers.empty(); }

    void operator()(Args... a_args) const {
        const std::vector<Handler> present = m_handlers;
        for (const Handler& handler : present)
            handler(a_args...);
    }

private:
    std::vector<Handler> m_handlers{};
};

} // namespace tapgame
