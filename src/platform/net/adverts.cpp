#include "platform/net/adverts.h"

namespace platform {
namespace {

std::unique_ptr<AdvertService> current = std::make_unique<NoAdverts>();

}  // namespace

void NoAdverts::initialise(const std::string& gameId, bool, AdvertListener listener) {
    if (gameId.empty()) return listener(AdvertError{"INVALID_ARGUMENT", "No game identifier is set"});
    listener(std::nullopt);
}

void NoAdverts::load(const std::string&, AdvertListener listener) {
    listener(AdvertError{"NO_FILL", "There is no advert to load"});
}

void NoAdverts::show(const std::string&, AdvertListener listener) {
    listener(AdvertError{"NOT_READY", "No advert is loaded"});
}

AdvertService& adverts() {
    return *current;
}

void setAdverts(std::unique_ptr<AdvertService> service) {
    // The former service is destroyed here, so a reference taken earlier from `adverts` must not
    // be used afterwards.
    current = std::move(service);
}

}  // namespace platform
