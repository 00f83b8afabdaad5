#include "platform/net/web_request.h"

#include <curl/curl.h>

#include <atomic>
#include <optional>
#include <thread>

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

template <class T, class Result>
auto owned(T* handle, Result (*release)(T*)) {
    return std::unique_ptr<T, Result (*)(T*)>(handle, release);
}

}  // namespace

/// Runs on a thread of its own, because even the library's non-blocking calls can take several frames to set up TLS.
class WebRequest::Transfer {
public:
    Transfer(std::string address, std::optional<FormFile> file, WebLimits limits)
        : address_(std::move(address)), file_(std::move(file)), limits_(limits) {
        if (address_.empty()) {
            finish("No address is set for this service");
            return;
        }
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (started == CURLE_OK) multi_.reset(curl_multi_init());
        if (!multi_) {
            finish("The web client could not start");
            return;
        }
        worker_ = std::thread([this] { finish(run()); });
    }

    ~Transfer() {
        if (!worker_.joinable()) return;
        abandoned_ = true;
        curl_multi_wakeup(multi_.get());
        worker_.join();
    }

    /// The worker has the two texts to itself until it sets `done`.
    std::atomic<bool> done = false;
    std::string error;
    std::string body;

private:
    void finish(std::string failure) {
        error = std::move(failure);
        done = true;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        if (self->body.size() + count > self->limits_.replyBytes) return 0;
        self->body.append(bytes, count);
        return count;
    }

    void configure(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, address_.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, address_.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request does not wait for a name look-up.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    /// Returns what went wrong, if anything did.
    std::string run() {
        const auto easy = owned(curl_easy_init(), curl_easy_cleanup);
        if (!easy) return "The web client could not start";
        configure(easy.get());
        const auto form = owned(curl_mime_init(easy.get()), curl_mime_free);
        if (file_) {
            curl_mimepart* part = curl_mime_addpart(form.get());
            curl_mime_name(part, file_->field.c_str());
            curl_mime_filename(part, file_->fileName.c_str());
            curl_mime_data(part, file_->bytes.data(), file_->bytes.size());
            curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, form.get());
        }

        curl_multi_add_handle(multi_.get(), easy.get());
        int running = 0;
        while (!abandoned_ && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi_.get(), easy.get());

        if (result == CURLE_WRITE_ERROR) return "The reply is too long";
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            long status = 0;
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
            return "HTTP status " + std::to_string(status);
        }
        return result == CURLE_OK ? "" : curl_easy_strerror(result);
    }

    const std::string address_;
    const std::optional<FormFile> file_;
    const WebLimits limits_;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{nullptr, curl_multi_cleanup};
    std::atomic<bool> abandoned_ = false;
    std::thread worker_;
};

std::string webAddress(std::string_view host, std::string_view path) {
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
    return until([request = *this] { return request.isDone(); });
}

bool WebRequest::isDone() const {
    return transfer_->done;
}

std::string WebRequest::error() const {
    return isDone() ? transfer_->error : std::string();
}

std::string WebRequest::text() const {
    return succeeded() ? transfer_->body : std::string();
}

}  // namespace platform
