/*
 * When input is released over this behaviour's own object, plays the dance and the confetti and
 * writes the raised count, so the first tap shows 1.
 */
#include "app/showcase.h"

#include "level/interface/picking.h"
#include "level/texts/text_effects.h"

namespace app {

using namespace platform;

void Showcase::describe(Type<Showcase>& type) {
    type.field("dancer", &Showcase::dancer);
    type.field("confetti", &Showcase::confetti);
    type.field("counter", &Showcase::counter);
}

void Showcase::onUpdate() {
    if (!input().released() || level::pickObject() != Ref<Object>(object())) return;
    dancer->play("Dance");
    confetti->play();
    level::setText(*counter, ++dances);
}

}  // namespace app
