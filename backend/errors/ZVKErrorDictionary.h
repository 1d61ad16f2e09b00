#pragma once

#include <string_view>

#include "backend/errors/ZVKException.h"

namespace platform::backendsdk {
class BackendError;
}

namespace backend {

// Turns a backend error answer into one ZVKException.
//
//   sdk.Send(request, onAnswer, [failure](const BackendError& a_error) {
//       failure(ZVKErrorDictionary::Deserialize(a_error));
//   });
//
// The answer's errors object holds "error": {"code": <a ZVKError name>, "data": {<the payload's fields>}}.
// An answer without an error object that is a time-out is ConnectionTimeOut, whatever request it answers.
// Never fails: an answer it cannot place is Unexpected (no error object and no special case, or no code)
// or Unrecognized (an unknown code, a code the client makes itself, or a payload it cannot read), each
// with one error log line. Main thread.
class ZVKErrorDictionary {
public:
    ZVKErrorDictionary() = delete;

    [[nodiscard]] static ZVKException Deserialize(const platform::backendsdk::BackendError& a_answer);
    // The answer without an error object: a time-out, or the account requests' refusals, told apart by
    // the answer's kind.
    [[nodiscard]] static ZVKException SpecialCases(const platform::backendsdk::BackendError& a_answer);

    // A time-out's errors text contains "timeout", case-sensitive, anywhere: the SDK's own {"error":"timeout"}
    // when the time limit runs out, or the backend's word for it.
    [[nodiscard]] static bool IsTimeOut(const platform::backendsdk::BackendError& a_answer);
    // The same test on the errors text a text-form failure gets.
    [[nodiscard]] static bool IsTimeOut(std::string_view a_errorsText) noexcept;
};

} // namespace backend
