#pragma once

#include "frontend/shop/common.h"

namespace shop {

/// A popup with two rows of cards, coin packs and free coins, that the player can drag. It outlives its scene and
/// works while time stands still. A tapped card only bounces. The static operations do nothing until a popup has
/// started.
class ShopManager : public Behaviour {
public:
    static void describe(Type<ShopManager>& type);

    // The caller starts these.
    static Routine OpenShopCard() { return open(Row::CoinPacks); }
    static Routine OpenFreeCoinsCard() { return open(Row::FreeCoins); }

    // For a paused game: the first pair shows the popup at once, and the second then brings its row in.
    static void shopPreparation_Paused() { openAtOnce(Row::CoinPacks); }
    static void freeCoinsPreparation_Paused() { openAtOnce(Row::FreeCoins); }
    void ShopCardPaused() { startRoutine(OpenShopCardPaused()); }
    void FreeCoinsCardPaused() { startRoutine(OpenFreeCoinsCardPaused()); }

    /// Fits the popup to the main camera, and hides it.
    static void RescaleShop();

    // The two faces of the watch-video card.
    void VideoNotAvailable() { showVideoCard(false); }
    static void ResetVideoNotAvailable() { showVideoCard(true); }

    static inline bool shopExists = true;       ///< The coin packs are on offer.
    static inline bool freeCoinsExists = true;  ///< The free coins are.
    static inline bool videoNotAvailable = false;
    static inline bool otvorenShop = false;  ///< The popup is open.

    // The left and right limits of a row's x.
    static inline float levaGranica = 0;
    static inline float desnaGranica = 0;

private:
    enum class Row { CoinPacks, FreeCoins };

    // The static ways to open, as operations for scenes.
    template <Row row>
    Routine startOpening() {
        return open(row);
    }
    template <Row row>
    void openNow() {
        openAtOnce(row);
    }

    // card_shop.cpp
    void onCreate() override;
    void onStart() override;
    static void fitToCamera();
    static void raiseTexts();
    static void translate();
    static Object& rowOf(Row row) { return row == Row::CoinPacks ? *holderShopCard : *holderFreeCoinsCard; }
    static void selectRow(Row row, bool showOtherHeader);
    static void prepare(Row row);
    static void show(Row row);
    static Routine open(Row row);
    static void openAtOnce(Row row);
    static void showVideoCard(bool available);
    Routine OpenShopCardPaused() { return arriveWhilePaused(Row::CoinPacks); }
    Routine OpenFreeCoinsCardPaused() { return arriveWhilePaused(Row::FreeCoins); }
    Routine arriveWhilePaused(Row row);
    Routine PausedAnim(Ref<Object> obj, std::string ime);  ///< Plays the clip named `ime` in real time.
    void animate(Object& target, const std::string& clip);
    void switchRow(Row row);
    void close();
    Routine CloseShop();
    Routine CloseShopPaused();
    static void hide();

    // card_shop_input.cpp
    void onUpdate() override;
    void press();
    void drag();
    void glide();
    void release();
    void tap(const std::string& name);
    Object& draggedRow() const { return tempObject->child("../.."); }

    static inline Ref<ShopManager> instance;
    static inline Ref<Object> shopHolder;
    static inline Ref<Object> shopLevaIvica, shopDesnaIvica;  ///< The frame's left and right edges.
    static inline Ref<Object> shopHeaderOn, shopHeaderOff, freeCoinsHeaderOn, freeCoinsHeaderOff;
    static inline Ref<Object> holderShopCard, holderFreeCoinsCard;  ///< The rows; their first children hold the cards.
    static inline Ref<Object> buttonShopBack;
    static inline Vec3 originalScale{1};
    static inline float offset = 0;                 ///< From the left edge to a row at rest.
    static inline float timeToShowNextElement = 0;  ///< Real seconds: when a paused closing ends.

    std::string clickedItem, releasedItem;
    float vremeKlika = 0;                        ///< The time of the press.
    float clickedPos = 0, startX = 0, endX = 0;  ///< Pixels.
    float pomerajX = 0;                          ///< The row's step in this frame.
    bool moved = false, released = false, bounce = false, started = false;
    Ref<Object> tempObject;  ///< The card pressed last.
    bool helpBool = false;   ///< A real-time clip has ended.
};

struct WatchVideoProperties : Behaviour {
    static inline bool odgledanVideo = false;  ///< "Video watched".
};

}  // namespace shop
