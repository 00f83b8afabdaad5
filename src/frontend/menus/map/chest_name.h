#pragma once

#include "frontend/menus/common.h"
#include "level/progress/progress_store.h"

namespace menus {

/// What a chest's object name says: "Kovceg_2_10_5" is bonus level 2, after level 10, behind a gate of 5 bananas.
struct ChestName {
    int bonus = 0;
    int level = 0;
    int price = 0;

    /// Logs a malformed name and gives nothing for it.
    static std::optional<ChestName> parse(std::string_view name) {
        const ChestName chest{field(name, 1), field(name, 2), field(name, 3)};
        if (chest.bonus >= 1 && chest.bonus <= kBonusesPerWorld && chest.level >= 1 && chest.price >= 0) return chest;
        logWarning("\"{}\" is not a chest's name", name);
        return {};
    }

private:
    static int field(std::string_view name, size_t index) {
        const std::vector<std::string> fields = split(name, '_');
        return index < fields.size() ? parseInt(fields[index]).value_or(-1) : -1;
    }
};

}  // namespace menus
