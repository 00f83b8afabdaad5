#include "support/loopback_server.h"

#include <httplib.h>

#include <cstdlib>
#include <latch>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    httplib::Server server;
    // Holds back the handlers of /silent until the destructor counts it down.
    std::latch closing{1};
    int port = 0;
    std::thread thread;
    std::mutex mutex;  ///< Guards `uploads`.
    std::vector<Upload> uploads;
};

LoopbackServer::LoopbackServer(const std::map<std::string, std::string>& pages) : state_(std::make_unique<State>()) {
    // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy. It
    // stays set for the rest of the process.
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = state_->server;
    server.Get("/date", [](const auto&, auto& reply) { reply.set_content("17/3/2021/9/5", "text/plain"); });
    server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/date"); });
    server.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///dev/null"); });
    server.Get("/long", [](const auto&, auto& reply) { reply.set_content(std::string(100'000, 'x'), "text/plain"); });
    server.Get("/silent.*", [this](const auto&, auto&) { state_->closing.wait(); });
    for (const auto& page : pages) {
        // The path is matched as a regular expression, and the first handler registered wins, so a
        // page cannot replace the GET paths above. The text is copied because `pages` may be gone
        // when a request comes.
        server.Get(page.first,
                   [text = page.second](const auto&, auto& reply) { reply.set_content(text, "text/plain"); });
        server.Post(page.first, [this, text = page.second](const auto& request, auto& reply) {
            const std::scoped_lock lock(state_->mutex);
            for (const auto& [field, file] : request.files)
                state_->uploads.push_back({field, file.filename, file.content});
            reply.set_content(text, "text/plain");
        });
    }
    server.Post("/form", [](const auto& request, auto& reply) {
        const auto file = request.get_file_value("list");
        reply.set_content(file.filename + ":" + file.content, "text/plain");
    });
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("No loopback port is free");
    // The constructor returns only once the server runs, since a stop() before that would have no
    // effect and the join would hang.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // This must come first: a handler still waiting on the latch would keep the server's thread
    // from ending, and join() from returning.
    state_->closing.count_down();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::host() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

std::vector<LoopbackServer::Upload> LoopbackServer::uploads() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->uploads;
}
