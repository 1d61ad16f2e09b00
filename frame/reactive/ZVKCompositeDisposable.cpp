#include "frame/reactive/ZVKCompositeDisposable.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace frame {

void ZVKCompositeDisposable::AddOne(std::shared_ptr<IDisposable> a_disposable) {
    if (!a_disposable) return;
    if (std::find(m_disposables.begin(), m_disposables.end(), a_disposable) != m_disposables.end()) return;
    m_disposables.push_back(std::move(a_disposable));
}

void ZVKCompositeDisposable::Dispose() {
    // Taken out first, so that the set is empty whatever the entries do, and an entry that adds to the
    // set does not change the list being walked.
    const std::vector<std::shared_ptr<IDisposable>> disposing = std::exchange(m_disposables, {});
    const auto report = [&disposing](std::size_t a_index, const std::string& a_reason) {
        engine::Log::Error("ZVKCompositeDisposable: disposable " + std::to_string(a_index + 1) + " of " +
                           std::to_string(disposing.size()) + " threw while disposing (" + a_reason +
                           "); the others were disposed all the same.");
    };
    for (std::size_t index = 0; index < disposing.size(); ++index) {
        try {
            disposing[index]->Dispose();
        } catch (const std::exception& a_error) {
            report(index, a_error.what());
        } catch (...) {
            report(index, "an exception of unknown type");
        }
    }
}

} // namespace frame
