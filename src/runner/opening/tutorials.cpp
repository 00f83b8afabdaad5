/*
 * Teaches the hero its moves, or grants them outright. Lessons either lays out the triggers or
 * switches on every ability in kLessons. A trigger fills in and hides its popup at the start; at
 * the hero's touch it unlocks its one ability, stops time and shows the popup. Time is still
 * stopped and pausing still disabled when the handler returns.
 */
#include "runner/opening/tutorials.h"

#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"
#include "level/texts/language_manager.h"
#include "runner/hero/monkey_controller.h"

namespace runner {
namespace {

constexpr float kPopupDistance = 10;  // In front of the camera.

struct Lesson {
    std::string_view digit;
    // A pointer, so the text is read when a trigger starts and not when the table is built.
    const std::string* text;
    bool MonkeyController2D::*ability;
};

constexpr Lesson kLessons[] = {{"1", &LanguageManager::TutorialTapJump, &MonkeyController2D::KontrolisaniSkok},
                               {"2", &LanguageManager::TutorialGlide, &MonkeyController2D::Glide},
                               {"3", &LanguageManager::TutorialSwipe, &MonkeyController2D::SlideNaDole}};

/// Null for a name without a digit.
const Lesson* lessonOf(const Object& trigger) {
    // The first digit found anywhere in the name wins: a name with "12" in it gets lesson 1.
    for (const Lesson& lesson : kLessons) {
        if (contains(trigger.name(), lesson.digit)) return &lesson;
    }
    return nullptr;
}

}  // namespace

void TutorialEvents::onStart() {
    if (const Lesson* lesson = lessonOf(object())) {
        const std::string label = fmt::format("AnimationHolder/Tutorial{} Popup/Tutorial Text", lesson->digit);
        setText(child(0).child(0).child(label), *lesson->text, Fit::Shrink);
    }
    child(0).setActive(false);
}

void TutorialEvents::onTriggerEnter(Collider2D& other) {
    if (other.object().tag() != "Monkey") return;
    postavljenCollider = false;
    Manage::pauseEnabled = false;
    if (const Lesson* lesson = lessonOf(object())) other.object().get<MonkeyController2D>().*lesson->ability = true;
    setTimeScale(0);
    // With its collider off, the trigger cannot give the same lesson twice.
    get<Collider2D>().setEnabled(false);

    // It stays with the camera, which moves on while the popup closes.
    Object& camera = Camera::main().object();
    object().setPosition(camera.position() + kPopupDistance * kForward);
    object().setParent(camera);
    child(0).setActive(true);
    child(0).child(0).get<Animator>().play("OpenPopup");
}

void Lessons::onStart() {
    // A bonus level grants all three moves at once, even while currentLevel is 1.
    if (StagesParser::currentLevel == 1 && !StagesParser::bonusLevel) {
        placePrefab("runner/tutorials", object());
        return;
    }
    for (const Lesson& lesson : kLessons) (*MonkeyController2D::Instance()).*lesson.ability = true;
}

}  // namespace runner
