/*
 * Sends real requests to a loopback server and checks their replies, errors, waiting and loading
 * of the client library. A request starts when it is made; the tests poll it to its end with a
 * helper, then read its text or error. The last test awaits completion inside a game routine
 * instead. The server is declared before the requests, so it outlives them.
 */
#include "platform/net/web_request.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "support/loopback_server.h"
#include "support/test_game.h"

namespace platform {
namespace {

using namespace std::literals;

// Polls with no limit of its own, so the request has to end by a reply, an error or its timeout
// for the test to go on.
WebRequest finished(WebRequest request) {
    while (!request.isDone()) std::this_thread::sleep_for(1ms);
    return request;
}

TEST(WebRequest, GetsAndPosts) {
    const LoopbackServer server;
    EXPECT_EQ(finished(WebRequest::get(webAddress(server.host() + "/", "/date"))).text(), "17/3/2021/9/5");
    EXPECT_EQ(finished(WebRequest::get(server.host() + "/moved")).text(), "17/3/2021/9/5");

    // The s suffix keeps the zero bytes: the content is four bytes long, where a plain literal
    // would end after the "a".
    const FormFile file{.field = "list", .fileName = "list.txt", .bytes = "a\0@\0"s};
    EXPECT_EQ(finished(WebRequest::post(server.host() + "/form", file)).text(), "list.txt:a\0@\0"s);
}

TEST(WebRequest, TheClientLibraryIsOpenedOnlyByARequest) {
    // Linux lists the libraries a process has mapped in this file, so a loaded libcurl shows up by
    // name.
    const auto opened = [] {
        std::ifstream maps("/proc/self/maps");
        return std::string(std::istreambuf_iterator<char>(maps), {}).find("libcurl") != std::string::npos;
    };
    const LoopbackServer server;
    // Holds only in a process where nothing has loaded the library before.
    EXPECT_FALSE(opened());
    EXPECT_FALSE(finished(WebRequest::get(webAddress("", "/date"))).succeeded());
    EXPECT_FALSE(opened());
    EXPECT_TRUE(finished(WebRequest::get(server.host() + "/date")).succeeded());
    EXPECT_TRUE(opened());
}

TEST(WebRequest, ReportsEachFailure) {
    const LoopbackServer server;
    const struct {
        std::string address;
        WebLimits limits;
        const char* error;
    } failures[] = {{webAddress("", "/date"), {}, "No address"},
                    {server.host() + "/missing", {}, "404"},
                    {server.host() + "/long", {.replyBytes = 50'000}, "too long"},
                    {server.host() + "/silent", {.timeout = 50ms}, "Timeout"},
                    {server.host() + "/local", {}, "Unsupported protocol"},
                    {"file:///dev/null", {}, "Unsupported protocol"}};
    for (const auto& failure : failures) {
        const WebRequest request = finished(WebRequest::get(failure.address, failure.limits));
        EXPECT_FALSE(request.succeeded()) << failure.address;
        EXPECT_THAT(request.error(), testing::HasSubstr(failure.error)) << failure.address;
        // A failed request gives no text, not even the part of a long reply that came before the
        // limit.
        EXPECT_EQ(request.text(), "") << failure.address;
    }
}

TEST(WebRequest, ASilentServerHoldsUpNeitherOtherRequestsNorGivingUp) {
    const LoopbackServer server;
    // With a day to wait, this request cannot end by timeout during the test. It is destroyed
    // unfinished, before the server.
    const WebRequest waiting = WebRequest::get(server.host() + "/silent", {.timeout = 24h});
    EXPECT_TRUE(finished(WebRequest::get(server.host() + "/date")).succeeded());
    EXPECT_FALSE(waiting.isDone());
}

struct DateAsker : Behaviour {
    // Taken by value: the routine outlives the temporary address its caller passes, and a
    // reference would dangle after the first wait.
    Routine ask(std::string address) {
        const WebRequest request = WebRequest::get(address);
        co_await request.completion();
        answer = request.succeeded() ? request.text() : request.error();
    }

    // Empty means no answer yet. The test runs frames until it is filled, then empties it for the
    // next question.
    std::string answer;
};

TEST(WebRequest, ARoutineAwaitsTheReplyAndByDefaultAsksNobody) {
    const LoopbackServer server;
    TestGame game;
    DateAsker& asker = createObject("Asker").add<DateAsker>();
    const auto ask = [&](const std::string& host) {
        asker.startRoutine(asker.ask(webAddress(host, "/date")));
        while (asker.answer.empty()) game.frames();
        return std::exchange(asker.answer, {});
    };
    EXPECT_EQ(ask(server.host()), "17/3/2021/9/5");
    EXPECT_THAT(ask(settings().dateHost), testing::HasSubstr("No address"));
}

}  // namespace
}  // namespace platform
