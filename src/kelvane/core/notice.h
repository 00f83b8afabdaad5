#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// A class-wide notice that components subscribe to while they are enabled. A handler is known by its component and
/// its operation's name, so that removing it takes away exactly what was added; handlers run in the order added, and
/// those of a component that is gone are passed over.
template <class... Args>
class Notice {
public:
    void add(Component& target, std::string_view operation, std::function<void(Args...)> handler) {
        handlers_.push_back({target, std::string(operation), std::move(handler)});
    }

    /// Takes away the first handler added for that component and operation, if there is one.
    void remove(const Component& target, std::string_view operation) {
        const auto found = std::ranges::find_if(
            handlers_, [&](const Handler& h) { return h.target.get() == &target && h.operation == operation; });
        if (found != handlers_.end()) handlers_.erase(found);
    }

    /// A handler may add or remove handlers; this round runs those that were there when it began.
    void raise(Args... args) const {
        const std::vector<Handler> round = handlers_;
        for (const Handler& handler : round) {
            if (handler.target) handler.call(args...);
        }
    }

    int count() const { return static_cast<int>(handlers_.size()); }

private:
    struct Handler {
        Ref<Component> target;
        std::string operation;
        std::function<void(Args...)> call;
    };

    std::vector<Handler> handlers_;
};

}  // namespace kelvane
