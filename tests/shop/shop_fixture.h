#pragma once

#include "frontend/shop/shop.h"
#include "level/progress/progress_store.h"
#include "support/whole_game.h"

/// The main menu with its real shop, played through the pointer.
class ShopTest : public testing::Test {
protected:
    using Shop = shop::ShopManagerFull;
    using Store = level::StagesParser;

    /// Seconds in which every slide, turn and lock of the shop is over.
    static constexpr float kSettled = 1.6f;

    static Shop& live() { return *Shop::ShopObject; }

    void start(int coins = 0) {
        platform::prefs().setInt("TotalMoney", coins);
        game.run("boot MainScene\nwait 1");
    }

    void startInWardrobe(int coins = 0) {
        start(coins);
        tapAndSettle("Custumization");
    }

    void tapAndSettle(std::string_view name) {
        driver::tap(name);
        game.wait(kSettled);
    }

    /// Brings an item of an outfit list to the mark.
    template <class List>
    void select(int item) {
        List::swipeCtrl->currentValue = List::swipeCtrl->maxValue - item;
        game.wait(kSettled);
    }

    static bool shows(std::string_view part) { return model().child(part).activeSelf(); }
    static platform::Object& model() { return platform::find("RuvodiRedovar"); }

    /// The items that the figure shows on a bone.
    static std::vector<int> shownOn(std::string_view bone) {
        std::vector<int> shown;
        for (const platform::Object* slot : model().child(bone).children()) {
            const std::optional<int> index = platform::parseInt(slot->name());
            if (index && slot->child(0).activeSelf()) shown.push_back(*index);
        }
        return shown;
    }
    static std::vector<int> hatsShown() { return shownOn("ROOT/Hip/Spine/Chest/Neck/Head"); }

    static std::string textOf(const platform::Object& label) { return label.get<platform::TextLabel>().text; }
    static std::string stored(std::string_view key) { return platform::prefs().getText(key, "absent"); }

    WholeGame game;
};
