#include "platform/net/adverts.h"

namespace platform {
namespace {

class NoAdverts : public AdvertService {
public:
    void initialise(const std::string& gameId, bool, AdvertListener listener) override {
        if (gameId.empty()) return listener(AdvertError{"INVALID_ARGUMENT", "No game identifier is set"});
        listener(std::nullopt);
    }

    void load(const std::string&, AdvertListener listener) override {
        listener(AdvertError{"NO_FILL", "There is no advert to load"});
    }

    void show(const std::string&, AdvertListener listener) override {
        listener(AdvertError{"NOT_READY", "No advert is loaded"});
    }
};

std::unique_ptr<AdvertService> current = std::make_unique<NoAdverts>();

}  // namespace

AdvertService& adverts() {
    return *current;
}

void setAdverts(std::unique_ptr<AdvertService> service) {
    current = std::move(service);
}

}  // namespace platform
