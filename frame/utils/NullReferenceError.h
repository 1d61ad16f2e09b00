#pragma once

#include <stdexcept>

namespace frame {

// The game's "null reference": something the code reads through was missing. Like the other guard
// failures it is a logic error of whoever built the data, so it derives from std::logic_error.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace frame
