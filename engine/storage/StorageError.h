#pragma once
// The one error the storage layer throws: a file that cannot be opened, created or written.
//
//   try { PreferenceStore store(dataFolder); }
//   catch (const engine::StorageError& error) { engine::Log::Error(error.what()); }
//
// Its text names the file and the reason the database or the file system gave.

#include <stdexcept>

namespace engine {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
