/*
 * Turns the stored texts of levels and bonus levels into values and back. Both parsers read their
 * numbers through `recordField`, which replaces what is missing or out of range, so a damaged text
 * still gives a usable record.
 */
#include "level/progress/records.h"

#include <climits>

#include "level/common.h"

namespace level {

// From "12#2#540", field 1 with limits -1 and 3 gives 2; from "12#7#540" it gives the fallback.
int recordField(std::string_view record, size_t index, int least, int most, int fallback) {
    const std::vector<std::string> fields = split(record, '#');
    const std::optional<int> value = index < fields.size() ? parseInt(fields[index]) : std::nullopt;
    return value && *value >= least && *value <= most ? *value : fallback;
}

// The number in the text is ignored and taken from the slot: "99#2#540" in slot 11 is written back
// as "12#2#540".
LevelRecord LevelRecord::parse(std::string_view text, int slot) {
    LevelRecord record = fresh(slot);
    record.stars = recordField(text, 1, kLocked, kMaxStars, record.stars);
    record.points = recordField(text, 2, 0, INT_MAX, record.points);
    return record;
}

std::string LevelRecord::toString() const {
    return fmt::format("{}#{}#{}", number, stars, points);
}

BonusRecords BonusRecords::parse(std::string_view text) {
    std::vector<std::string> texts = split(text, '_');
    // Padding gives each known world a text to read and keeps the `subspan` below in range.
    texts.resize(std::max<size_t>(texts.size(), kWorldCount));

    BonusRecords records;
    for (int world = 0; world < kWorldCount; ++world) {
        for (int flag = 0; flag < kBonusesPerWorld; ++flag) {
            // Any flag above 0 means completed.
            const int value = std::min(recordField(texts[world], flag, -1, INT_MAX, -1), 1);
            records.worlds[world][flag] = static_cast<BonusState>(value);
        }
    }
    records.surplus = join(std::span(texts).subspan(kWorldCount), "_");
    return records;
}

std::string BonusRecords::toString() const {
    std::vector<std::string> texts;
    for (const auto& states : worlds) {
        std::vector<int> flags;
        for (const BonusState state : states) flags.push_back(static_cast<int>(state));
        texts.push_back(join(flags, "#"));
    }
    // An empty surplus would otherwise leave a "_" at the end.
    if (!surplus.empty()) texts.push_back(surplus);
    return join(texts, "_");
}

}  // namespace level
