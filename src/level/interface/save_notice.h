#pragma once

#include "level/common.h"

namespace level {

/// Tells the player over any scene, for a few seconds and without stopping play, that their progress cannot be saved
/// for now, and again once it is. It lasts for the whole run, as the other objects of the boot scene do.
class SaveNotice : public Behaviour {
public:
    static void describe(Type<SaveNotice>& type) {
        type.field("camera", &SaveNotice::camera);
        type.field("banner", &SaveNotice::banner);
        type.field("text", &SaveNotice::text);
    }

    // Frames.
    static constexpr int kMomentFrames = 60;  ///< A failure that is over sooner is not worth a word.
    static constexpr int kShownFrames = 300;
    static constexpr int kFadeFrames = 15;

private:
    void onCreate() override;
    void onUpdate() override;
    void show(std::string words);

    Ref<Camera> camera;  ///< Sees the banner alone, and is switched off while there is nothing to say.
    Ref<Tint> banner;
    Ref<TextLabel> text;
    int failingFrames = 0;
    bool told = false;   ///< That saving fails, so that the player hears when it works again.
    int framesLeft = 0;  ///< Of the banner's showing.
};

}  // namespace level
