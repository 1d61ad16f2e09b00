#pragma once

#include <stdexcept>

namespace backend {

// A successful answer that lacks the value its event returns, or holds it in a form that cannot be read.
// Readers throw it; the gateways turn it into the operation's failure, as an unreadable answer.
class AnswerReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace backend
