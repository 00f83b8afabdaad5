#pragma once

#include "frontend/shop/common.h"

/// Prices and discounts are texts, as the item list gives them. A discount is the digits after "0.": "25" takes a
/// quarter off, and "5" a half.
namespace shop {

inline constexpr std::string_view kNoDiscount = "0";

/// What is compared and paid: the integer part. Nothing for a text that is no price.
std::optional<int> wholePrice(std::string_view price);

bool isDiscount(std::string_view discount);

// These two need valid texts.
std::string discountedPrice(std::string_view fullPrice, std::string_view discount);
std::string fullPrice(std::string_view discountedPrice, std::string_view discount);

}  // namespace shop
