#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/requests/AnswerReadError.h"
#include "engine/json/Json.h"
#include "frame/utils/FixedString.h"
#include "platform/backendsdk/BackendAnswer.h"

namespace backend {

// The response classes of the custom events: the whole answer, and Deserialize(), which reads the one
// value the event returns from the member of "scriptData" named by its answer key.
//
//   using Store_BuyDudid_Response = ValueResponse<"dudid", std::int32_t, IfMissing::FallsBackWithoutScriptData>;
//   const std::int32_t dudid = Store_BuyDudid_Response(answer).Deserialize();   // 0 when the answer lacks it
//
// A reader that expects its value throws AnswerReadError when it is missing or cannot be read; the
// gateways turn that into the operation's failure. Plain copyable records; main thread.

// What a reader does when its value is missing.
enum class IfMissing {
    // The value must be there: a missing or unreadable value throws AnswerReadError.
    Fails,
    // A missing key (or a value of another kind) gives the fallback: false, 0, or no record. An answer
    // without "scriptData" still throws, and so does a record that is there but cannot be read.
    FallsBack,
    // As FallsBack for a missing key, but a value of another kind throws: an answer that says something
    // unreadable is not taken for one that says nothing.
    FallsBackOnlyWhenAbsent,
    // As FallsBack, and an answer without "scriptData" gives the fallback too (an empty list for lists).
    FallsBackWithoutScriptData,
    // As FallsBackWithoutScriptData, and every fallback that a failure caused is written to the log first;
    // a record reader also falls back for a record it cannot read.
    FallsBackAndLogs,
};

namespace detail {

// The member of "scriptData" named a_key; null when the key is absent or holds null. Throws
// AnswerReadError when the answer has no "scriptData" object.
[[nodiscard]] const engine::json::Json* ScriptDataMember(const platform::backendsdk::BackendAnswer& a_answer,
                                                         std::string_view a_key);
[[noreturn]] void ThrowMissing(std::string_view a_key);
[[noreturn]] void ThrowUnreadable(std::string_view a_key, std::string_view a_reason);
void LogFallback(std::string_view a_message);

// The member read as T, or nothing when it is not of T's kind.
template <typename T> [[nodiscard]] std::optional<T> TryRead(const engine::json::Json& a_member) {
    try {
        return engine::json::FromJson<T>(a_member);
    } catch (const engine::json::JsonError&) {
        return std::nullopt;
    }
}

template <typename T> [[nodiscard]] T Read(const engine::json::Json& a_member, std::string_view a_key) {
    try {
        return engine::json::FromJson<T>(a_member);
    } catch (const engine::json::JsonError& error) {
        ThrowUnreadable(a_key, error.what());
    }
}

} // namespace detail

// A bool, an integer, a number or an enumeration sent as its integer.
template <frame::FixedString Key, typename T, IfMissing Missing = IfMissing::Fails>
class ValueResponse : public platform::backendsdk::BackendAnswer {
public:
    static constexpr std::string_view ANSWER_KEY{Key.View()};

    explicit ValueResponse(platform::backendsdk::BackendAnswer a_answer) : BackendAnswer(std::move(a_answer)) {}

    [[nodiscard]] T Deserialize() const {
        const engine::json::Json* member = nullptr;
        try {
            member = detail::ScriptDataMember(*this, ANSWER_KEY);
        } catch (const AnswerReadError& error) {
            if constexpr (Missing == IfMissing::Fails || Missing == IfMissing::FallsBack ||
                          Missing == IfMissing::FallsBackOnlyWhenAbsent)
                throw;
            if constexpr (Missing == IfMissing::FallsBackAndLogs) detail::LogFallback(error.what());
            return T{};
        }
        if (member != nullptr)
            if (const std::optional<T> value = detail::TryRead<T>(*member)) return *value;
        if constexpr (Missing == IfMissing::Fails) {
            if (member == nullptr) detail::ThrowMissing(ANSWER_KEY);
        }
        if constexpr (Missing == IfMissing::Fails || Missing == IfMissing::FallsBackOnlyWhenAbsent) {
            if (member != nullptr) detail::ThrowUnreadable(ANSWER_KEY, "it is not of the event's kind");
        }
        return T{};
    }
};

// One record; the readers that fall back give no record instead.
template <frame::FixedString Key, engine::json::Record T, IfMissing Missing = IfMissing::Fails>
class RecordResponse : public platform::backendsdk::BackendAnswer {
public:
    static constexpr std::string_view ANSWER_KEY{Key.View()};
    using Value = std::conditional_t<Missing == IfMissing::Fails, T, std::optional<T>>;

    explicit RecordResponse(platform::backendsdk::BackendAnswer a_answer) : BackendAnswer(std::move(a_answer)) {}

    [[nodiscard]] Value Deserialize() const {
        if constexpr (Missing == IfMissing::FallsBackAndLogs) {
            try {
                return ReadPresent();
            } catch (const AnswerReadError& error) {
                detail::LogFallback(error.what());
                return std::nullopt;
            }
        } else if constexpr (Missing == IfMissing::Fails) {
            return ReadPresent();
        } else {
            if constexpr (Missing == IfMissing::FallsBackWithoutScriptData)
                if (!HasScriptData()) return std::nullopt;
            const engine::json::Json* member = detail::ScriptDataMember(*this, ANSWER_KEY);
            if (member == nullptr) return std::nullopt;
            return detail::Read<T>(*member, ANSWER_KEY);
        }
    }

private:
    [[nodiscard]] T ReadPresent() const {
        const engine::json::Json* member = detail::ScriptDataMember(*this, ANSWER_KEY);
        if (member == nullptr) detail::ThrowMissing(ANSWER_KEY);
        return detail::Read<T>(*member, ANSWER_KEY);
    }
};

// A list of records, in answer order; only FallsBackWithoutScriptData (an empty list for an answer without
// "scriptData") relaxes it.
template <frame::FixedString Key, engine::json::Record T, IfMissing Missing = IfMissing::Fails>
class ListResponse : public platform::backendsdk::BackendAnswer {
    static_assert(Missing == IfMissing::Fails || Missing == IfMissing::FallsBackWithoutScriptData,
                  "lists either expect their key or fall back only without scriptData");

public:
    static constexpr std::string_view ANSWER_KEY{Key.View()};

    explicit ListResponse(platform::backendsdk::BackendAnswer a_answer) : BackendAnswer(std::move(a_answer)) {}

    [[nodiscard]] std::vector<T> Deserialize() const {
        if constexpr (Missing == IfMissing::FallsBackWithoutScriptData)
            if (!HasScriptData()) return {};
        const engine::json::Json* member = detail::ScriptDataMember(*this, ANSWER_KEY);
        if (member == nullptr) detail::ThrowMissing(ANSWER_KEY);
        return detail::Read<std::vector<T>>(*member, ANSWER_KEY);
    }
};

// The response of an event whose answer the client does not read.
class UnreadResponse : public platform::backendsdk::BackendAnswer {
public:
    explicit UnreadResponse(platform::backendsdk::BackendAnswer a_answer) : BackendAnswer(std::move(a_answer)) {}
};

} // namespace backend
