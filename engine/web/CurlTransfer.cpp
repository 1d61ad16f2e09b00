/*
 * Runs one HTTP request to its end on the calling thread and turns every outcome into a
 * WebResponse. Run configures a libcurl handle and blocks in the transfer, during which libcurl
 * calls back with header lines, body bytes and progress ticks; these fill m_response or abort the
 * transfer. Finish then combines libcurl's result code, the HTTP status and the m_tooLarge flag
 * into the final error. InitialiseLibrary must have run before, and CheckUrl can refuse a URL
 * without any network traffic.
 */
#include "engine/web/CurlTransfer.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <curl/curl.h>

#include "engine/web/WebRequestState.h"

namespace engine {
namespace {

// Headers are not the payload a caller sized its limit for, but a server must not stream them forever.
constexpr std::size_t kMaxHeaderBytes = 64u * 1024u;
// Applied to the first URL and to redirect targets alike, and matches the schemes CheckUrl
// accepts.
constexpr const char* kAllowedProtocols = "http,https";

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MimeHandle = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;
using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// For failures before any transfer ran, so nothing but the error and its text is set.
WebResponse Refusal(WebError a_error, std::string a_text) {
    WebResponse response;
    response.m_error = a_error;
    response.m_errorText = std::move(a_text);
    return response;
}

long TimeLimitMilliseconds(double a_seconds) {
    // NaN and negatives fall back to the default as well.
    const double seconds = a_seconds > 0.0 ? a_seconds : WebLimits::kDefaultTimeLimitSeconds;
    // The cap of 86,400,000 ms also catches infinity and fits a 32-bit long. The floor of 1
    // matters because libcurl takes 0 as no time limit: 0.0004 s would round to 0 and becomes 1
    // ms.
    return std::max(1L, std::lround(std::min(seconds, 24.0 * 3600.0) * 1000.0));
}

std::string_view TrimLineEnd(std::string_view a_text) {
    while (!a_text.empty() && (a_text.back() == '\r' || a_text.back() == '\n' || a_text.back() == ' '))
        a_text.remove_suffix(1);
    return a_text;
}

std::string_view TrimFront(std::string_view a_text) {
    while (!a_text.empty() && (a_text.front() == ' ' || a_text.front() == '\t'))
        a_text.remove_prefix(1);
    return a_text;
}

// Attaches the one file field; libcurl copies the bytes, so the form owns everything it sends.
MimeHandle BuildForm(CURL* a_easy, const WebFormFile& a_file) {
    MimeHandle form(curl_mime_init(a_easy), &curl_mime_free);
    if (!form) throw std::bad_alloc();
    curl_mimepart* const part = curl_mime_addpart(form.get());
    if (!part) throw std::bad_alloc();
    curl_mime_name(part, a_file.m_fieldName.c_str());
    curl_mime_filename(part, a_file.m_fileName.c_str());
    // The explicit size lets the file contain NUL bytes.
    curl_mime_data(part, reinterpret_cast<const char*>(a_file.m_bytes.data()), a_file.m_bytes.size());
    if (!a_file.m_contentType.empty()) curl_mime_type(part, a_file.m_contentType.c_str());
    return form;
}

} // namespace

// Adapts libcurl's C function pointers to member calls. The last argument of the data callbacks
// and the first of Progress is the CurlTransfer that Run registered.
struct CurlCallbacks {
    static std::size_t Body(char* a_data, std::size_t a_size, std::size_t a_count, void* a_self) {
        const std::size_t length = a_size * a_count;
        // Failure has its own code because an empty chunk legitimately returns 0.
        return static_cast<CurlTransfer*>(a_self)->AcceptBody({a_data, length}) ? length : CURL_WRITEFUNC_ERROR;
    }
    static std::size_t Header(char* a_data, std::size_t a_size, std::size_t a_count, void* a_self) {
        const std::size_t length = a_size * a_count;
        return static_cast<CurlTransfer*>(a_self)->AcceptHeaderLine({a_data, length}) ? length : CURL_WRITEFUNC_ERROR;
    }
    // A non-zero result ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Finish reports as
    // Cancelled.
    static int Progress(void* a_self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<const CurlTransfer*>(a_self)->ShouldStop() ? 1 : 0;
    }
};

void CurlTransfer::InitialiseLibrary() {
    // Function-local, so the first client initialises libcurl exactly once and exit cleans it up.
    struct Library {
        // If this throws, the static stays unconstructed: no cleanup is run for it and the next
        // call tries again.
        Library() {
            if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                throw std::runtime_error("web: libcurl could not be initialised");
        }
        ~Library() { curl_global_cleanup(); }
    };
    static const Library library;
}

std::optional<WebResponse> CurlTransfer::CheckUrl(std::string_view a_url) {
    // Checked first because c_str() hands libcurl only the text up to the first NUL, so the rest
    // would go unexamined.
    if (a_url.find('\0') != std::string_view::npos)
        return Refusal(WebError::InvalidUrl, "refused URL: it contains a NUL character");
    const UrlHandle url(curl_url(), &curl_url_cleanup);
    if (!url) throw std::bad_alloc();
    // The view need not be NUL-terminated, which libcurl requires.
    const std::string text(a_url);
    if (const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0); code != CURLUE_OK)
        return Refusal(WebError::InvalidUrl, std::string("refused URL: ") + curl_url_strerror(code));
    char* scheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
        return Refusal(WebError::InvalidUrl, "refused URL: it has no scheme");
    // Copied so that libcurl's string can be freed before either return below.
    const std::string found(scheme);
    curl_free(scheme);
    if (found != "http" && found != "https")
        return Refusal(WebError::InvalidUrl, "refused URL: only http and https are allowed, not \"" + found + "\"");
    return std::nullopt;
}

// Only a reference to the description is kept, so it must outlive this object.
CurlTransfer::CurlTransfer(const WebRequestDescription& a_description, StopPredicate a_shouldStop)
    : m_description(a_description), m_shouldStop(std::move(a_shouldStop)) {}

// Good for one call: the response and byte counters are never reset, and Finish moves the response
// out.
WebResponse CurlTransfer::Run() {
    const EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return Refusal(WebError::Transport, "web: libcurl could not create a transfer");
    // Declared after the easy handle, so it is freed first: libcurl reads it only during the transfer.
    MimeHandle form(nullptr, &curl_mime_free);
    // Zeroed so that Finish can tell when libcurl wrote no message. It must live until the
    // transfer has ended.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* const handle = easy.get();

    curl_easy_setopt(handle, CURLOPT_URL, m_description.m_url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    // A negative count would mean unlimited redirects to libcurl; clamped to 0, no redirect is
    // followed. The setter is variadic, so numeric options must be passed as long.
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, std::max(0L, m_description.m_limits.m_maxRedirects));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to name the host being contacted.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Worker threads must not take part in signal handling.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, TimeLimitMilliseconds(m_description.m_limits.m_timeLimitSeconds));
    // For libcurl 0 means unlimited; AcceptBody refuses every byte of such a limit instead.
    if (m_description.m_limits.m_maxResponseBytes > 0)
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(m_description.m_limits.m_maxResponseBytes));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlCallbacks::Body);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CurlCallbacks::Header);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CurlCallbacks::Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    // Without this libcurl never calls the progress function, and the stop predicate would go
    // unpolled.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (m_description.m_method == WebMethod::PostForm && m_description.m_formFile) {
        form = BuildForm(handle, *m_description.m_formFile);
        // Setting a form also makes the request a POST; without one libcurl's default GET is sent.
        curl_easy_setopt(handle, CURLOPT_MIMEPOST, form.get());
    }

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    // Stays 0 when no HTTP answer arrived.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return Finish(code, status, errorBuffer);
}

// Comparing with the room left avoids an overflowing sum, and the body never exceeds the limit, so
// the subtraction cannot wrap. With a limit of 10 and 8 bytes stored, a chunk of 3 is refused
// whole.
bool CurlTransfer::AcceptBody(std::string_view a_bytes) {
    // The declared length is checked by libcurl up front; this catches answers without one.
    if (a_bytes.size() > m_description.m_limits.m_maxResponseBytes - m_response.m_body.size()) {
        // libcurl will report just a write error, so this flag preserves the reason for Finish.
        m_tooLarge = true;
        return false;
    }
    m_response.m_body.insert(m_response.m_body.end(), a_bytes.begin(), a_bytes.end());
    return true;
}

bool CurlTransfer::AcceptHeaderLine(std::string_view a_line) {
    // Counts raw bytes, line ends included, over all answers of the request. A redirect clears the
    // stored headers but not this total, so a long chain shares one allowance.
    m_headerBytes += a_line.size();
    if (m_headerBytes > kMaxHeaderBytes) {
        m_tooLarge = true;
        return false;
    }
    const std::string_view line = TrimLineEnd(a_line);
    if (line.starts_with("HTTP/")) {
        // A new status line starts the headers of the next answer, after a redirect or a 100 Continue.
        m_response.m_headers.clear();
        return true;
    }
    const std::size_t colon = line.find(':');
    // Skips the blank line that ends the headers and lines without a name, without failing the
    // transfer.
    if (colon == std::string_view::npos || colon == 0) return true;
    // "Content-Type: image/png" is stored as "Content-Type" and "image/png". Repeated names stay
    // as separate entries in arrival order.
    m_response.m_headers.push_back(
        {std::string(line.substr(0, colon)), std::string(TrimFront(line.substr(colon + 1)))});
    return true;
}

WebResponse CurlTransfer::Finish(int a_curlCode, long a_status, const char* a_errorBuffer) {
    WebResponse response = std::move(m_response);
    response.m_status = a_status;
    const auto code = static_cast<CURLcode>(a_curlCode);
    if (code == CURLE_OK) {
        // An answer such as 404 counts as an error yet keeps its body and headers for the caller.
        if (a_status < 200 || a_status > 299) {
            response.m_error = WebError::HttpStatus;
            response.m_errorText = "HTTP " + std::to_string(a_status);
        }
        return response;
    }
    // A broken transfer may have left partial data, which is dropped; the status is kept.
    response.m_body.clear();
    response.m_headers.clear();
    const std::string curlText = a_errorBuffer[0] != '\0' ? a_errorBuffer : curl_easy_strerror(code);
    // Tested before the other codes, since an abort by AcceptBody or AcceptHeaderLine arrives as a
    // write error. The header count tells the two apart: it exceeds its limit only when the
    // headers caused the stop.
    if (m_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.m_error = WebError::TooLarge;
        response.m_errorText =
            m_headerBytes > kMaxHeaderBytes
                ? "response headers larger than " + std::to_string(kMaxHeaderBytes) + " bytes"
                : "response larger than " + std::to_string(m_description.m_limits.m_maxResponseBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.m_error = WebError::TimedOut;
        response.m_errorText = curlText;
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.m_error = WebError::Cancelled;
        response.m_errorText = "request cancelled: the web client shut down";
    } else {
        response.m_error = WebError::Transport;
        response.m_errorText = curlText;
    }
    return response;
}

} // namespace engine
