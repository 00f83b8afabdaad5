/*
 * Runs each web request on a worker thread, through a libcurl that is opened at run time. Building
 * a `Transfer` checks the address, fetches the function table and starts the worker, which drives
 * the request to its end and then publishes the outcome by setting `done`. The public methods look
 * at that flag before they touch the texts, so they neither block nor race with the worker. When
 * the last copy of a request goes, the destructor wakes the worker and joins it.
 */
#include "platform/net/web_request.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <optional>
#include <thread>

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

/// The functions of libcurl that a request calls. The library, and the thirty others that it needs, are opened at the
/// first request: a game that names no server never loads them, which saves memory and time at every start.
struct Curl {
    // `decltype` takes just the types from curl's header, so these members do not make the program
    // link to the library.
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
};

/// Null when the library cannot be opened or started.
const Curl* openCurl() {
    // A static local is initialised once, even if several threads arrive together. A failure is
    // kept as well, so later requests fail without another attempt.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        // The library stays open, because the pointers in the static table must remain valid for
        // as long as requests can run.
        void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Curl found{};
        bool whole = true;
        const auto load = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            whole = whole && function;
        };
        load(found.global_init, "curl_global_init");
        load(found.easy_init, "curl_easy_init");
        load(found.easy_cleanup, "curl_easy_cleanup");
        load(found.easy_setopt, "curl_easy_setopt");
        load(found.easy_getinfo, "curl_easy_getinfo");
        load(found.easy_strerror, "curl_easy_strerror");
        load(found.mime_init, "curl_mime_init");
        load(found.mime_free, "curl_mime_free");
        load(found.mime_addpart, "curl_mime_addpart");
        load(found.mime_name, "curl_mime_name");
        load(found.mime_filename, "curl_mime_filename");
        load(found.mime_data, "curl_mime_data");
        load(found.multi_init, "curl_multi_init");
        load(found.multi_cleanup, "curl_multi_cleanup");
        load(found.multi_add_handle, "curl_multi_add_handle");
        load(found.multi_remove_handle, "curl_multi_remove_handle");
        load(found.multi_perform, "curl_multi_perform");
        load(found.multi_poll, "curl_multi_poll");
        load(found.multi_wakeup, "curl_multi_wakeup");
        load(found.multi_info_read, "curl_multi_info_read");
        // `whole` is tested first, since `global_init` may itself be a missing function.
        if (!whole || found.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return found;
    }();
    return curl ? &*curl : nullptr;
}

template <class T, class Result>
auto owned(T* handle, Result (*release)(T*)) {
    // The deleter is a plain function pointer, which `unique_ptr` does not call for a null handle.
    return std::unique_ptr<T, Result (*)(T*)>(handle, release);
}

}  // namespace

/// Runs on a thread of its own, because even the library's non-blocking calls can take several frames to set up TLS.
class WebRequest::Transfer {
public:
    Transfer(std::string address, std::optional<FormFile> file, WebLimits limits)
        : address_(std::move(address)), file_(std::move(file)), limits_(limits) {
        // The early failures are reported on the calling thread, before a worker exists, so the
        // request is already done when the constructor returns.
        if (address_.empty()) {
            finish("No address is set for this service");
            return;
        }
        curl_ = openCurl();
        if (curl_) multi_ = {curl_->multi_init(), curl_->multi_cleanup};
        if (!multi_) {
            finish("The web client could not start");
            return;
        }
        // The thread starts last, because `run` reads the members set above.
        worker_ = std::thread([this] { finish(run()); });
    }

    ~Transfer() {
        // A worker that has finished is still joinable until joined, so this returns early just
        // for requests that never started one.
        if (!worker_.joinable()) return;
        // The flag is set before the wake-up, so that the worker sees it when its poll returns.
        // Without the wake-up, the join could wait for the rest of a poll. The join itself must
        // come before the members that the worker uses are destroyed.
        abandoned_ = true;
        curl_->multi_wakeup(multi_.get());
        worker_.join();
    }

    /// The worker has the two texts to itself until it sets `done`.
    std::atomic<bool> done = false;
    std::string error;
    std::string body;

private:
    void finish(std::string failure) {
        error = std::move(failure);
        // Set last: whoever reads true here also sees the finished `error` and `body`.
        done = true;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        // Returning fewer bytes than were delivered makes curl stop with `CURLE_WRITE_ERROR`,
        // which `run` reports as a reply that is too long. At the default limit of 4194304 bytes,
        // a body of 4194300 accepts 4 more but refuses 5.
        if (self->body.size() + count > self->limits_.replyBytes) return 0;
        self->body.append(bytes, count);
        return count;
    }

    // The values are passed through C's variable arguments, so each must have the type that its option reads.
    void configure(CURL* easy) {
        // A request that began with HTTPS may not be redirected to plain HTTP.
        // `CURLOPT_FAILONERROR` is what turns a status of 400 or above into the error that `run`
        // looks for, and `CURLOPT_NOSIGNAL` keeps curl from using signals, which do not mix with
        // threads.
        const auto set = curl_->easy_setopt;
        set(easy, CURLOPT_URL, address_.c_str());
        set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        set(easy, CURLOPT_FOLLOWLOCATION, 1L);
        set(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        set(easy, CURLOPT_REDIR_PROTOCOLS_STR, address_.starts_with("http:") ? "http,https" : "https");
        set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        set(easy, CURLOPT_FAILONERROR, 1L);
        set(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
        set(easy, CURLOPT_NOSIGNAL, 1L);
        set(easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request does not wait for a name look-up.
        set(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(easy, CURLOPT_WRITEDATA, this);
    }

    /// Returns what went wrong, if anything did.
    std::string run() {
        const Curl& curl = *curl_;
        const auto easy = owned(curl.easy_init(), curl.easy_cleanup);
        if (!easy) return "The web client could not start";
        configure(easy.get());
        // The form must outlive the transfer that reads it. Being declared after `easy`, it is
        // freed first, but by then the handle has left `multi_`.
        const auto form = owned(curl.mime_init(easy.get()), curl.mime_free);
        if (file_) {
            curl_mimepart* part = curl.mime_addpart(form.get());
            curl.mime_name(part, file_->field.c_str());
            curl.mime_filename(part, file_->fileName.c_str());
            // The explicit size lets the file contain zero bytes, and curl keeps its own copy.
            curl.mime_data(part, file_->bytes.data(), file_->bytes.size());
            curl.easy_setopt(easy.get(), CURLOPT_MIMEPOST, form.get());
        }

        curl.multi_add_handle(multi_.get(), easy.get());
        int running = 0;
        // `running` falls to 0 when the transfer ends, well or badly. Each round moves the data
        // that is ready, then sleeps until there is more, a wake-up comes or the poll time runs
        // out.
        while (!abandoned_ && curl.multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
            curl.multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl.multi_info_read(multi_.get(), &queued);
        // There is no message when the loop was abandoned or `multi_perform` failed, so those
        // count as aborted. The result is copied now, because removing the handle invalidates the
        // message.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl.multi_remove_handle(multi_.get(), easy.get());

        if (result == CURLE_WRITE_ERROR) return "The reply is too long";
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            long status = 0;
            curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
            return "HTTP status " + std::to_string(status);
        }
        return result == CURLE_OK ? "" : curl.easy_strerror(result);
    }

    const std::string address_;
    const std::optional<FormFile> file_;
    const WebLimits limits_;
    const Curl* curl_ = nullptr;
    // The null deleter does no harm while the handle is null; the constructor sets both together.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{nullptr, nullptr};
    std::atomic<bool> abandoned_ = false;
    std::thread worker_;
};

std::string webAddress(std::string_view host, std::string_view path) {
    // One slash is dropped, so "host/" and "/scores" join as "host/scores". A host of "/" alone
    // counts as empty, and the empty address then makes the request fail at once.
    if (host.ends_with('/')) host.remove_suffix(1);
    return host.empty() ? std::string() : std::string(host).append(path);
}

WebRequest WebRequest::get(std::string address, WebLimits limits) {
    return WebRequest(std::make_shared<Transfer>(std::move(address), std::nullopt, limits));
}

WebRequest WebRequest::post(std::string address, FormFile file, WebLimits limits) {
    return WebRequest(std::make_shared<Transfer>(std::move(address), std::move(file), limits));
}

Wait WebRequest::completion() const {
    // The condition holds a copy of the request, so the transfer lives on while a routine waits,
    // even if the caller drops its own.
    return until([request = *this] { return request.isDone(); });
}

bool WebRequest::isDone() const {
    return transfer_->done;
}

std::string WebRequest::error() const {
    return isDone() ? transfer_->error : std::string();
}

std::string WebRequest::text() const {
    // A failed request may have received part of a body, which is withheld here.
    return succeeded() ? transfer_->body : std::string();
}

}  // namespace platform
