/*
 * Chooses the source by whether the path holds "://" and ends each branch in one listener call;
 * the web branch alone suspends.
 */
#include "level/fetch_text.h"

namespace level {

Routine fetchText(std::string path, FetchListener listener) {
    if (contains(path, "://")) {
        const WebRequest request = WebRequest::get(path);
        co_await request.completion();
        listener(request.text(), request.error());
    } else if (assetExists(path)) {
        listener(readAsset(path), {});
    } else {
        listener({}, "there is no such asset");
    }
}

}  // namespace level
