#pragma once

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
// Never fails: an answer it cannot place is Unexpected (no error object and no special case, or no code)
// or Unrecognized (an unknown code, a code the client makes itself, or a payload it cannot read), each
// with one error log line. Main thread.
class ZVKErrorDictionary {
public:
    ZVKErrorDictionary() = delete;

    [[nodiscard]] static ZVKException Deserialize(const platform::backendsdk::BackendError& a_answer);
    // The answer without an error object: the account requests' refusals, told apart by the answer's kind.
    [[nodiscard]] static ZVKException SpecialCases(const platform::backendsdk::BackendError& a_answer);
};

} // namespace backend
