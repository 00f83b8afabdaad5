/*
 * Plays by random gestures to bring out logged errors and negative balances. The loop in play
 * draws a gesture by weight, carries it out, pauses for a random number of frames and checks the
 * balances, until time runs out, the game quits or the caller's condition holds. Choices come from
 * one seeded generator shared by the gestures, so one extra draw changes what follows for the same
 * seed. Scenes and tapped names are gathered on the way and written out at the end.
 */
#include "driver/random_player.h"

#include "driver/player.h"
#include "level/progress/progress_store.h"
#include "platform/input/pads.h"

namespace driver {
namespace {

using level::StagesParser;

/// The longest pause between two gestures, in frames. Haste finds races; patience lets popups arrive.
constexpr int kPaces[] = {2, 12, 40, 120};
// Both of these are averages: each gesture has a chance of one in 12 and one in 15.
constexpr int kGesturesPerPace = 12;
constexpr int kGesturesPerPicture = 15;
constexpr int kLongestGesture = 90;  ///< Frames.

// Besides plain text these hold bytes that are never valid in UTF-8, letters of several bytes
// each, and control characters.
constexpr std::string_view kTypedTexts[] = {"monkey", "@example.org", "\xff\xfe", "ภาษา 한국어", " \n\t#_"};

/// The keys that steer and act in the 3D heroes' levels, besides those of the menus.
constexpr Key kPlayKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down,  Key::W,     Key::A,
                             Key::S,    Key::D,     Key::J,  Key::K,     Key::L,     Key::I,
                             Key::E,    Key::R,     Key::Q,  Key::Space, Key::Enter, Key::LeftShift};

/// Far from the fingers of scripts and of the driver's own stick and buttons.
constexpr long kControlFinger = 9500;

// Looks at the values in memory and at the stored ones, since either can go wrong without the
// other.
void checkBalances() {
    const std::pair<std::string_view, int> held[] = {
        {"coins", StagesParser::currentMoney},      {"bananas", StagesParser::currentBananas},
        {"points", StagesParser::currentPoints},    {"double coins", StagesParser::powerup_doublecoins},
        {"magnets", StagesParser::powerup_magnets}, {"shields", StagesParser::powerup_shields}};
    for (const auto& [name, amount] : held) {
        if (amount < 0) fail("the player holds {} {}", amount, name);
    }
    for (const char* key : {"TotalMoney", "TotalBananas", "TotalPoints"}) {
        if (prefs().getInt(key) < 0) fail("{} is stored as {}", key, prefs().getInt(key));
    }
    // The stocks are kept in one text, so a minus sign anywhere in it is taken for a negative
    // stock.
    if (const std::string stocks = prefs().getText("PowerUps"); contains(stocks, "-")) {
        fail("PowerUps is stored as {}", stocks);
    }
}

class RandomPlayer {
public:
    RandomPlayer(int seed, bool wantsOut) : random_(seed), wantsOut_(wantsOut) {}

    /// Plays until `done`, for at most `seconds`.
    void play(float seconds, const std::function<bool()>& done) {
        // The deadline is tested only between gestures, so the last one may run past it.
        const float end = realTime() + seconds;
        while (realTime() < end && !game().quitRequested() && !done()) {
            const float start = realTime();
            // A gesture can change the scene; its time goes to the scene in which it began. The
            // reference stays valid, as a map does not move its entries when others are added.
            float& spent = secondsByScene_[scenes().currentName()];
            // Keeping one pace for about a dozen gestures gives whole stretches of haste or
            // patience instead of an even mixture.
            if (oneIn(kGesturesPerPace)) pace_ = anyOf(kPaces);
            (this->*chooseGesture())();
            if (oneIn(kGesturesPerPicture)) game().draw();
            // The pause may be 0 frames, in which case the next gesture follows at once.
            runFrames(upTo(pace_));
            checkBalances();
            spent += realTime() - start;
        }
    }

    void writeReport(std::ostream& report) const {
        for (const auto& [scene, spent] : secondsByScene_) report << fmt::format("{:.1f} s in {}\n", spent, scene);
        for (const std::string& name : tapped_) report << fmt::format("tapped {}\n", name);
    }

private:
    using Gesture = void (RandomPlayer::*)();

    Gesture chooseGesture() {
        // The back key is rare, for it ends the game on the main menu.
        const std::pair<Gesture, int> weights[] = {
            {&RandomPlayer::tapSomething, 44}, {&RandomPlayer::tapAnywhere, 10},
            {&RandomPlayer::tapTwice, 10},     {&RandomPlayer::useTwoFingers, 8},
            {&RandomPlayer::dragAnywhere, 12}, {&RandomPlayer::hold, 8},
            {&RandomPlayer::lookAway, 3},      {&RandomPlayer::type, 3},
            {&RandomPlayer::workControl, 10},  {&RandomPlayer::holdKeys, 6},
            {&RandomPlayer::usePad, 4},        {&RandomPlayer::goBack, wantsOut_ ? 25 : 2}};
        // Each gesture is entered as often as its weight, so a plain draw is a weighted one. The
        // weights add up to 120, which makes the back key 2 in 120; with wantsOut_ it is 25 in
        // 143.
        std::vector<Gesture> lots;
        for (const auto& [gesture, weight] : weights) lots.insert(lots.end(), weight, gesture);
        return anyOf(lots);
    }

    void tapSomething() { tapAt(target()); }
    void tapAnywhere() { tapAt(anyPixel()); }
    void goBack() { tapKey(Key::Escape); }
    // The length is drawn in frames, up to 90, and turned into seconds because drag takes seconds.
    void dragAnywhere() { drag(oneIn(2) ? target() : anyPixel(), anyPixel(), upTo(kLongestGesture) * kFrameTime); }

    void tapTwice() {
        // Both taps use the same pixel, so the second can land on whatever the first has opened.
        // At a pace of 2 the gap is upTo(0), and the taps follow each other directly.
        const Vec2 pixel = target();
        tapAt(pixel);
        runFrames(upTo(pace_ / 4));
        tapAt(pixel);
    }

    /// Anything may happen while the finger is down.
    void hold() {
        press(target());
        runFrames(upTo(kLongestGesture));
        // One hold in 6 is disturbed while the finger is still down: a quarter of those by the
        // back key, the rest by a loss of focus.
        if (oneIn(6)) oneIn(4) ? goBack() : lookAway();
        release();
    }

    /// Two taps at once, or a pinch.
    void useTwoFingers() {
        Vec2 fingers[] = {target(), target()};
        const auto feedBoth = [&](Touch::Phase phase) {
            // Draws anew in each phase which finger goes first, so that neither order of touches
            // is taken for granted.
            const int first = upTo(1);
            for (const int finger : {first, 1 - first}) {
                input().feedTouch(finger, phase, fingers[finger]);
                // This may be 0 frames, which puts both touches into the same frame.
                runFrames(upTo(2));
            }
        };
        feedBoth(Touch::Phase::Began);
        // Half of the time there are no moves, which leaves two taps; otherwise each finger goes a
        // fifth of the way to a random pixel per move.
        for (int moves = oneIn(2) ? 0 : upTo(10); moves > 0; --moves) {
            for (Vec2& finger : fingers) finger = lerp(finger, anyPixel(), 0.2f);
            feedBoth(Touch::Phase::Moved);
        }
        feedBoth(Touch::Phase::Ended);
        // Needed because feedBoth may have run no frame since the last finger was lifted.
        runFrames(1);
    }

    /// A finger on one of the on-screen stick and buttons, pushed about while it is down.
    void workControl() {
        std::vector<ScreenControl::Circle> shown;
        for (const ScreenControl* control : controls().screenControls()) {
            if (const std::optional<ScreenControl::Circle> circle = control->onScreen()) shown.push_back(*circle);
        }
        if (shown.empty()) return tapSomething();
        const ScreenControl::Circle circle = anyOf(shown);
        input().feedTouch(kControlFinger, Touch::Phase::Began, circle.centre);
        for (int moves = upTo(kLongestGesture / 3); moves > 0; --moves) {
            const Vec2 push(random_.nextFloat(-1.5f, 1.5f), random_.nextFloat(-1.5f, 1.5f));
            // Pushes reach up to 1.5 radii along each axis, so the finger also strays outside the
            // circle.
            input().feedTouch(kControlFinger, Touch::Phase::Moved, circle.centre + push * circle.radius);
            runFrames(upTo(3));
        }
        input().feedTouch(kControlFinger, Touch::Phase::Ended, circle.centre);
        runFrames(1);
    }

    /// A few of the play keys held together for a while.
    void holdKeys() {
        std::vector<Key> held;
        // Gives one to three keys. The same key may be drawn twice, and is then fed twice on the
        // way down and on the way up.
        for (int count = 1 + upTo(2); count > 0; --count) held.push_back(anyOf(kPlayKeys));
        for (const Key key : held) input().feedKey(key, true);
        runFrames(upTo(kLongestGesture));
        for (const Key key : held) input().feedKey(key, false);
        runFrames(1);
    }

    /// A pad plugged in, used, and now and then pulled out in the middle of whatever is going on.
    void usePad() {
        // The pad stays plugged in from one gesture to the next; a quarter of the later uses only
        // unplug it and do nothing else.
        if (pad_ && oneIn(4)) return pad_.reset();
        if (!pad_) pad_ = std::make_unique<VirtualPad>();
        // Count is one past the last button, and upTo includes its limit, hence the 1 taken off.
        const auto button = static_cast<PadButton>(upTo(static_cast<int>(PadButton::Count) - 1));
        const auto axis = static_cast<PadAxis>(upTo(static_cast<int>(PadAxis::Count) - 1));
        pad_->tilt(axis, random_.nextFloat(-1, 1));
        pad_->press(button, true);
        runFrames(upTo(kLongestGesture / 2));
        pad_->press(button, false);
        pad_->tilt(axis, 0);
    }

    void lookAway() {
        game().setFocused(false);
        // The game keeps running while it is out of focus.
        runFrames(upTo(pace_));
        game().setFocused(true);
    }

    void type() {
        constexpr Key kKeys[] = {Key::Space, Key::Q, Key::Enter, Key::Backspace};
        input().feedText(anyOf(kTypedTexts));
        tapKey(anyOf(kKeys));
    }

    /// A pixel on something that takes taps, when there is such a thing.
    Vec2 target() {
        std::vector<Ref<Collider3D>> colliders = findComponents<Collider3D>();
        for (; !colliders.empty(); colliders.pop_back()) {
            // Moves a random collider to the back, where the loop drops it if it does not serve.
            // Each is tried at most once, in random order.
            std::swap(colliders.back(), colliders[upTo(static_cast<int>(colliders.size()) - 1)]);
            const Object& object = colliders.back()->object();
            const std::optional<Vec2> pixel = findTapPoint(object);
            // findTapPoint also accepts a hit on a part or a parent, or on nothing; here the ray
            // must meet this very object, or the report would name the wrong one.
            if (!pixel || objectAt(*pixel).get() != &object) continue;
            // The name is noted when the pixel is chosen, so it also stands for the start of a
            // drag or a hold.
            tapped_.insert(object.name());
            return *pixel;
        }
        return anyPixel();
    }

    /// A dragged mouse can leave the window.
    Vec2 anyPixel() {
        // Reaches 5% beyond each edge, so about one value in 11 lies outside the screen.
        const float x = random_.nextFloat(-0.05f, 1.05f);
        return Vec2(x, random_.nextFloat(-0.05f, 1.05f)) * Vec2(screenSize());
    }

    // The limit is included: upTo(2) gives 0, 1 or 2.
    int upTo(int most) { return random_.nextInt(0, most + 1); }
    bool oneIn(int count) { return random_.nextInt(0, count) == 0; }

    template <class Range>
    std::ranges::range_value_t<Range> anyOf(const Range& choices) {
        // There must be at least one choice, which is why workControl tests its list first.
        return choices[upTo(static_cast<int>(std::size(choices)) - 1)];
    }

    // Must stay above pace_, whose initialiser already draws from it: members are initialised in
    // the order of declaration.
    Random random_;
    bool wantsOut_;
    int pace_ = anyOf(kPaces);
    std::map<std::string, float> secondsByScene_;
    std::set<std::string> tapped_;
    std::unique_ptr<VirtualPad> pad_;
};

}  // namespace

void fumble(float seconds, int seed, std::ostream& report) {
    RandomPlayer player(seed, false);
    player.play(seconds, [] { return false; });
    // Reached only when play returns; after an error it has thrown, and nothing is reported.
    player.writeReport(report);
}

void fumbleOut(float seconds, int seed, std::ostream& report) {
    // A copy, to compare with the name of whatever scene runs later.
    const std::string scene = scenes().currentName();
    const auto left = [&] { return game().quitRequested() || scenes().currentName() != scene; };
    RandomPlayer player(seed, true);
    player.play(seconds, left);
    player.writeReport(report);
    // Tested after the report is written, so a failed search still shows where the time went.
    if (!left()) fail("found no way out of \"{}\"", scene);
}

}  // namespace driver
