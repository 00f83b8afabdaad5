#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"

namespace platform {

/// A form's file field.
struct FormFile {
    std::string field;
    std::string fileName;
    std::string bytes;
};

struct WebLimits {
    std::chrono::milliseconds timeout{20'000};
    std::size_t replyBytes = 4 << 20;
};

/// A host setting with a path after it; empty when the host is.
std::string webAddress(std::string_view host, std::string_view path);

/// An HTTP or HTTPS request under way. Nothing here waits for the network; a routine does that:
///
///     const WebRequest request = WebRequest::get(address);
///     co_await request.completion();
///
/// Copies share the request, and dropping the last one abandons it. An empty address fails at once, and so, in time,
/// does a status of 400 or above, a certificate that cannot be verified or a reply beyond the limits.
class WebRequest {
public:
    static WebRequest get(std::string address, WebLimits limits = {});
    /// Posts a multipart form.
    static WebRequest post(std::string address, FormFile file, WebLimits limits = {});

    /// For a routine to await; it lasts a frame at least.
    Wait completion() const;

    bool isDone() const;
    bool succeeded() const { return isDone() && error().empty(); }
    /// Why it failed; empty until it is done, and after a success.
    std::string error() const;
    /// The reply's body; empty unless it succeeded.
    std::string text() const;

private:
    class Transfer;
    explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<Transfer> transfer_;
};

}  // namespace platform
