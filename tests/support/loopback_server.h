#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on this machine, for as long as it lives.
///
/// GET /date answers "17/3/2021/9/5", /moved redirects there, /local redirects to a file, /long answers 100,000 bytes
/// and /silent, like every path below it, does not answer.
/// POST /form echoes the file field "list" as "NAME:BYTES".
class LoopbackServer {
public:
    struct Upload {
        std::string field;
        std::string fileName;
        std::string bytes;

        bool operator==(const Upload&) const = default;
    };

    /// `pages` are further texts to answer a GET or a POST with, by path.
    explicit LoopbackServer(const std::map<std::string, std::string>& pages = {});
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    std::string host() const;

    /// The files posted to `pages` so far.
    std::vector<Upload> uploads() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
