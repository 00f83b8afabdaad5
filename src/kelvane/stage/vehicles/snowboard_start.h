#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// A snowboard waiting in the snow: a hero who runs through it takes it and rides its snowboard states. The board
/// shows again once the hero has stepped off.
class SnowBoardStart : public OriskelObject {
public:
    static void describe(Type<SnowBoardStart>& type);

    bool canCancelState = false;  ///< Given to the hero.
    Ref<Object> snowboard;
    SoundName boardGet;
    Ref<AudioSource> audioSource;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
