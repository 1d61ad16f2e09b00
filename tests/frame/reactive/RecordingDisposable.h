#pragma once
// Test helper: a disposable that writes its name into a shared record when disposed, and can be told to
// throw or to run an action while disposing.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/reactive/IDisposable.h"

namespace frame::test {

class RecordingDisposable final : public IDisposable {
public:
    RecordingDisposable(std::string a_name, std::vector<std::string>& a_record)
        : m_name(std::move(a_name)), m_record(&a_record) {}

    [[nodiscard]] static std::shared_ptr<RecordingDisposable> Make(std::string a_name,
                                                                   std::vector<std::string>& a_record) {
        return std::make_shared<RecordingDisposable>(std::move(a_name), a_record);
    }

    void Dispose() override {
        m_record->push_back(m_name);
        if (m_onDispose) m_onDispose();
        if (m_throws) throw std::runtime_error(m_name + " failed");
    }

    void ThrowWhenDisposed() { m_throws = true; }
    void OnDispose(std::function<void()> a_action) { m_onDispose = std::move(a_action); }

private:
    std::string m_name;
    std::vector<std::string>* m_record;
    std::function<void()> m_onDispose{};
    bool m_throws{};
};

} // namespace frame::test
