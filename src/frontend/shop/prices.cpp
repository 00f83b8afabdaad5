/*
 * Checks price and discount texts, and works out a price before or after a discount. The two
 * calculations unwrap their parsed numbers directly, so callers check the texts first with
 * wholePrice and isDiscount.
 */
#include "frontend/shop/prices.h"

namespace shop {
namespace {

constexpr float kPriceLimit = 1e7f;  ///< Below it, seven digits hold every whole price.
constexpr size_t kDiscountDigits = 6;

float fraction(std::string_view discount) {
    return parseFloat(fmt::format("0.{}", discount)).value();
}

}  // namespace

std::optional<int> wholePrice(std::string_view price) {
    const std::optional<float> value = parseFloat(price);
    // The negated test also turns away NaN, for which both comparisons are false.
    if (!value || !(*value >= 0 && *value < kPriceLimit)) return std::nullopt;
    return static_cast<int>(*value);
}

bool isDiscount(std::string_view discount) {
    return !discount.empty() && discount.size() <= kDiscountDigits &&
           discount.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string discountedPrice(std::string_view fullPrice, std::string_view discount) {
    const float price = parseFloat(fullPrice).value();
    return formatNumber(price - price * fraction(discount));
}

std::string fullPrice(std::string_view discountedPrice, std::string_view discount) {
    // Six digits keep the discount below 1, so the divisor stays above zero: 150 with "25" gives
    // 150 / 0.75 = 200.
    return formatNumber(parseFloat(discountedPrice).value() / (1 - fraction(discount)));
}

}  // namespace shop
