#pragma once

#include <span>
#include <string>

namespace driver {

using Words = std::span<const std::string>;

/// Answers the question that `words` start with, such as "pref KEY", and leaves them at what follows it.
std::string answer(Words& words);

/// From now on, counts the adverts that the game asks to show, which the driver has none of.
void countAdverts();

/// Whether an answer is as `expectation` says: "VALUE", or one of != < > starts contains, and then a value.
bool meets(const std::string& actual, Words expectation);

}  // namespace driver
