#pragma once
// The one error of the JSON utility: text that is not JSON, or JSON that does not fit the record.
//
//   try { auto player = engine::json::Deserialize<AuthenticatedPlayer>(text); }
//   catch (const engine::json::JsonError& error) { engine::Log::Error(error.what()); }
//
// Its text says what failed: the parse position, the nesting limit, or the field (as a path such as
// "players[3].userName") with the kind it expected and the kind it found. It never quotes a text value.

#include <stdexcept>

namespace engine::json {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::json
