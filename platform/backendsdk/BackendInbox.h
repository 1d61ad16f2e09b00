#pragma once
// The SDK's inbox: answers, pushed messages and availability changes on their way from the service to the
// next dispatch. Internal to the backend SDK; services reach it through BackendServiceLink and BackendReply.
//
//   inbox->AddAnswer(requestId, answerJson, 0.5);   // due half a second from now on the SDK's clock
//   inbox->TakeDue(now, due);                        // the dispatch takes what is due, in due order
//
// It is shared by the SDK and every link and reply it handed out, so a service may answer after the SDK is
// gone: Close() makes the inbox drop whatever still arrives. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::backendsdk {

class BackendInbox {
public:
    using Clock = std::function<double()>;
    // What a service sent: raw text, which the dispatch parses, or JSON it built in process.
    using Content = std::variant<std::string, nlohmann::ordered_json>;

    struct Answer {
        std::uint64_t m_requestId{};
        Content m_content;
    };
    struct Message {
        Content m_content;
    };
    struct AvailabilityChange {
        bool m_available{};
    };
    struct Item {
        double m_due{};
        std::uint64_t m_order{};
        std::variant<Answer, Message, AvailabilityChange> m_event;
    };

    explicit BackendInbox(Clock a_clock);
    BackendInbox(const BackendInbox&) = delete;
    BackendInbox& operator=(const BackendInbox&) = delete;

    // Arrivals -------------------------------------------------------------------------------------------
    void AddAnswer(std::uint64_t a_requestId, Content a_content, double a_delaySeconds);
    void AddMessage(Content a_content);
    // The flag changes at once; listeners hear of it at the next dispatch.
    void ReportAvailability(bool a_available);

    // The SDK's side -------------------------------------------------------------------------------------
    [[nodiscard]] double Now() const { return m_clock(); }
    [[nodiscard]] bool IsAvailable() const { return m_available; }
    // Moves every item due at a_now to a_out, ordered by due time and then by arrival.
    void TakeDue(double a_now, std::vector<Item>& a_out);
    void Close();

private:
    void Add(double a_due, decltype(Item::m_event) a_event);

    Clock m_clock;
    bool m_open{true};
    bool m_available{};
    std::uint64_t m_nextOrder{};
    std::vector<Item> m_items{};
};

} // namespace platform::backendsdk
