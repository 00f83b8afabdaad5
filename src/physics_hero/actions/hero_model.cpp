#include "physics_hero/actions/hero_model.h"

namespace roller {

void HeroModel::showBall(bool showingBall) const {
    if (ball) ball->setEnabled(showingBall);
    for (const Ref<Renderer>& part : body) {
        if (part) part->setEnabled(!showingBall);
    }
}

void HeroModel::turnTowards(Quat target, float share) const {
    if (Object* model = skin()) model->setRotation(glm::normalize(lerp(model->rotation(), target, share)));
}

bool jumpPressed() {
    return controls().pressed(Control::A) || controls().pressed(Control::Jump);
}

bool jumpHeld() {
    return controls().held(Control::A) || controls().held(Control::Jump);
}

}  // namespace roller
