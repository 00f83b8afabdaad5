#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct AdvertError {
    std::string code;  ///< The name of the service's error code.
    std::string message;
};

/// Hears once, on the main thread, how an operation ended: with no error, it succeeded. The call may come at once or
/// scenes later, so a listener holds a handle to its behaviour, never a pointer.
using AdvertListener = std::function<void(const std::optional<AdvertError>& error)>;

/// A supplier of interstitial adverts.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void initialise(const std::string& gameId, bool testMode, AdvertListener listener) = 0;
    virtual void load(const std::string& unit, AdvertListener listener) = 0;
    /// Succeeds when the advert has closed, whether it was watched or skipped.
    virtual void show(const std::string& unit, AdvertListener listener) = 0;
};

/// The stand-in that never has an advert: it starts, then finds none to load or show.
class NoAdverts : public AdvertService {
public:
    void initialise(const std::string& gameId, bool testMode, AdvertListener listener) override;
    void load(const std::string& unit, AdvertListener listener) override;
    void show(const std::string& unit, AdvertListener listener) override;
};

/// The service in use: until another is set, `NoAdverts`.
AdvertService& adverts();
void setAdverts(std::unique_ptr<AdvertService> service);

}  // namespace platform
