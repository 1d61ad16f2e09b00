#pragma once
// Readable C++ type names for log lines.
//
//   Log::Error("failed in " + TypeName(typeid(component)));   // "failed in tapgame::Pimbo"
//   TypeName(typeid(int));                                      // "int"
//   TypeName(typeid(engine::Component));                        // "engine::Component"
//
// Thread-safe; allocates, so keep it out of frame steps that do not fail.

#include <string>
#include <typeinfo>

namespace engine {

[[nodiscard]] std::string TypeName(const std::type_info& a_type);

} // namespace engine
