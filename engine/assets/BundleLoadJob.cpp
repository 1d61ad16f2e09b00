/*
 * Turns a path into an open bundle in steps: Advance opens the file on its first call, reads a
 * slice into m_bytes per call, and passes the full buffer to AssetBundle::Open. It returns true
 * when the job is over, whether it worked or not, and false when it needs another pass. The
 * outcome travels through the shared request, so each path that returns true has first called Fail
 * or Complete on it.
 */
#include "engine/assets/BundleLoadJob.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleLoadRequest.h"

namespace engine {

BundleLoadJob::BundleLoadJob(std::filesystem::path a_path, std::shared_ptr<BundleLoadRequest> a_request)
    : m_path(std::move(a_path)), m_request(std::move(a_request)) {}

bool BundleLoadJob::Advance(std::size_t& a_readBudget) {
    if (!m_opened) {
        if (!Open()) return true;
        m_opened = true;
    }
    // The slice is deducted from the caller's budget. With a budget of 100 and 250 bytes left it
    // is 100; with 30 left it is 30, and 70 stay.
    const std::size_t slice = std::min(a_readBudget, m_bytes.size() - m_read);
    // Zero means a spent budget or an empty file. Skipping the block then also avoids dividing by
    // a size of 0.
    if (slice > 0) {
        m_file.read(reinterpret_cast<char*>(m_bytes.data() + m_read), static_cast<std::streamsize>(slice));
        if (static_cast<std::size_t>(m_file.gcount()) != slice) {
            m_request->Fail("the file \"" + m_path.string() + "\" got shorter while it was read");
            return true;
        }
        m_read += slice;
        a_readBudget -= slice;
        m_request->SetProgress(static_cast<float>(static_cast<double>(m_read) / static_cast<double>(m_bytes.size())));
    }
    if (m_read < m_bytes.size()) return false;
    Finish();
    return true;
}

void BundleLoadJob::Cancel() {
    m_request->Fail("the runtime ended before the file was read", LogLevel::Warning);
}

bool BundleLoadJob::Open() {
    const std::string& name = m_request->BundleName();
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_path, error)) {
        m_request->Fail("there is no bundle file at \"" + m_path.string() + "\"");
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    if (error) {
        m_request->Fail("the file \"" + m_path.string() + "\" cannot be read: " + error.message());
        return false;
    }
    if (size > MAX_BUNDLE_BYTES) {
        m_request->Fail("the file \"" + m_path.string() + "\" has " + std::to_string(size) +
                        " bytes, more than a bundle may have");
        return false;
    }
    // Before reading it all: the bundle would be refused at the end anyway.
    if (AssetBundle::IsNameTaken(name)) {
        m_request->Fail("the bundle \"" + name +
                        "\" is already loaded; use the loaded one (AssetBundle::GetLoaded) or unload it first");
        return false;
    }
    m_file.open(m_path, std::ios::binary);
    if (!m_file) {
        m_request->Fail("the file \"" + m_path.string() + "\" cannot be opened");
        return false;
    }
    m_bytes.resize(static_cast<std::size_t>(size));
    return true;
}

void BundleLoadJob::Finish() {
    // m_bytes is given away below while m_read keeps its value, so Advance must not run again
    // after this.
    m_file.close();
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(std::move(m_bytes), m_request->BundleName(), error);
    if (bundle)
        m_request->Complete(std::move(bundle));
    else
        m_request->Fail(error);
}

} // namespace engine
