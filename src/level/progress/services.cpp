// What the progress store does besides keeping progress: the probe, the coin counter, tips, the outfit and log-out.

#include "level/build_index.h"
#include "level/outfit.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace level {
namespace {

// Ten steps of 0.07 seconds make the count last about 0.7 seconds.
constexpr int kCounterSteps = 10;
constexpr float kCounterStepTime = 0.07f;  ///< Seconds.
constexpr size_t kTipCount = 22;

constexpr struct {
    int banana = 2000, magnet = 150, doubleCoins = 300, shield = 600;  ///< Coins.
} kPricesAfterLogOut;

constexpr std::string_view kKeysKeptOnLogOut[] = {"LevelReward", "ProveriVreme", "VremeBrojaca", "VremeQuit",
                                                  "OdgledaoTutorial"};

void refreshShop(OutfitShop& shop) {
    shop.SviItemiInvetory();
    shop.PobrisiSveOtkljucanoIzShopa();
    shop.RefresujImenaItema();
}

// Copies the kept values before the store is emptied, since `find` hands out a pointer. A key that
// was absent stays absent.
void removeAllButKeptKeys() {
    std::map<std::string_view, PreferenceValue> kept;
    for (const std::string_view key : kKeysKeptOnLogOut) {
        if (const PreferenceValue* value = prefs().find(key)) kept[key] = *value;
    }
    prefs().removeAll();
    for (const auto& [key, value] : kept) prefs().set(key, value);
}

}  // namespace

// `internetOn` keeps its former value until the request has completed.
Routine StagesParser::checkInternetConnection() {
    const WebRequest request = WebRequest::get(settings().connectivityUrl);
    co_await request.completion();
    internetOn = request.succeeded();
}

// The sound is played only for a positive amount. An amount of 0 skips the steps and goes straight
// to the final total.
Routine StagesParser::moneyCounter(int kolicina, Ref<TextLabel> moneyText, bool hasOutline) {
    if (kolicina > 0) playSound(PlaySounds::Play_CoinsSpent);
    const int64_t start = parseInt(moneyText->text).value_or(0);
    for (int step = 1; step <= kCounterSteps && kolicina != 0; ++step) {
        // Multiplying before dividing keeps the remainder: from 1000 with 25, step 1 shows 1002
        // and step 10 shows 1025, where dividing first would end at 1020. The 64-bit product
        // cannot overflow.
        moneyText->text = std::to_string(start + int64_t{kolicina} * step / kCounterSteps);
        if (hasOutline) refreshText(*moneyText);
        co_await seconds(kCounterStepTime);
    }
    // The real total has the last word, so a label that began with other text, counted from 0,
    // still ends right.
    setText(*moneyText, currentMoney);
}

// Appends without clearing, so a second call alone would double the tips. If the translation does
// not load, both lists stay as they were.
void StagesParser::UcitajLoadingPoruke() {
    const std::optional<XmlElement> tips = loadTranslated("LoadingBackground/Loading", kTipCount);
    if (!tips) return;
    for (const XmlElement& tip : tips->children) {
        // A missing or unreadable number becomes 0 rather than being skipped, so pictures and
        // texts keep the same index.
        RedniBrojSlike.push_back(parseInt(tip.findAttribute("redniBroj").value_or("")).value_or(0));
    }
    for (size_t i = 0; i < kTipCount; ++i) LoadingPoruke.push_back(tips->children[i].text);
}

void StagesParser::reloadTips() {
    LoadingPoruke.clear();
    RedniBrojSlike.clear();
    // When loading fails here, the lists stay empty, as they were cleared before.
    UcitajLoadingPoruke();
}

// Does nothing without a current shop; the indices then remain as set, and nothing is stored.
void StagesParser::ShopDeoIzCompareScores() {
    OutfitShop* shop = OutfitShop::current.get();
    if (!shop) return;

    // Undressing the figure also clears the very indices that are to be applied.
    const std::tuple worn{glava, majica, ledja};
    shop->OcistiMajmuna();
    std::tie(glava, majica, ledja) = worn;

    shop->showCustomiseTabs();
    // Without a shirt there is no colour to look up, and the former one stays.
    if (majica >= 0) bojaMajice = shop->shirtColor(majica);
    shop->setWornIndices(glava, majica, ledja);
    prefs().setText("AktivniItemi", fmt::format("{}#{}#{}", glava, majica, ledja));
    prefs().save();
    refreshShop(*shop);
    // In other scenes the indices are set and stored, but the figure is not dressed here.
    if (scenes().currentIndex() == kMainMenuScene) shop->ObuciMajmunaNaStartu();
}

// The order matters: the keys are removed before the log-out flags and fresh level records are
// written, or these would be wiped too. A missing shop, camera or flag only skips its own step.
void StagesParser::ObrisiProgresNaLogOut() {
    OutfitShop* shop = OutfitShop::current.get();
    if (shop) shop->OcistiMajmuna();

    removeAllButKeptKeys();
    prefs().setInt("Logovan", 0);
    prefs().setInt("Logout", 1);
    prefs().setInt("VecPokrenuto", 1);
    resetLevels();
    // Parsing an empty text gives the closed state for the four bonus levels of all six worlds.
    bonusLevels = BonusRecords::parse("").toString();
    prefs().setText("BonusLevel", bonusLevels);

    imaUsi = imaKosu = true;
    glava = majica = ledja = kNoItem;
    bojaMajice = kWhite;
    svekupovineGlava = svekupovineMajica = svekupovineLedja = "";
    // Only memory needs clearing: the stored totals went with the other keys, and the next boot
    // reads a missing total as 0.
    currentMoney = currentBananas = currentPoints = 0;
    powerup_doublecoins = powerup_magnets = powerup_shields = 0;
    bananaCost = kPricesAfterLogOut.banana;
    cost_magnet = kPricesAfterLogOut.magnet;
    cost_doublecoins = kPricesAfterLogOut.doubleCoins;
    cost_shield = kPricesAfterLogOut.shield;
    if (shop) {
        shop->setWornIndices(kNoItem, kNoItem, kNoItem);
        shop->showCustomiseTabs();
    }

    LanguageManager::chosenLanguage = kEnglish;
    if (const Ref<Object> camera = tryFindTagged("MainCamera")) camera->trySend("PromeniZastavuNaOsnovuImena");
    if (const Ref<Object> flag = tryFindTagged("Zastava")) flag->get<Sprite>().image = Image::named("Zastave/0");

    // Comes after the purchases, prices and language have been reset, so the shop does not refresh
    // from the old values.
    if (shop) refreshShop(*shop);
    // Covers the bonus record, which was set after the last save inside `resetLevels`.
    prefs().save();
    UgasiLoading();
}

void StagesParser::UgasiLoading() {
    // Only the first child is switched off; the holder itself is left as it is.
    if (const Ref<Object> overlay = tryFind("Loading Buffer HOLDER")) overlay->child(0).setActive(false);
}

}  // namespace level
