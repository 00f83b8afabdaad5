/*
 * Puts a scene component in front of the mixer's voices. The ways to play the source's own clip
 * meet in start, which replaces the one main voice, while one-shots gather in a list beside it.
 * Both are held by weak handles, so they are locked before use, and a voice that the mixer has let
 * go is passed over. Settings are packed from the fields for each new voice.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/core/assets.h"

namespace platform {
namespace {

void stopVoice(const std::weak_ptr<Voice>& handle) {
    if (const auto voice = handle.lock()) voice->stop();
}

}  // namespace

void parseValue(std::string_view text, SoundName& value) {
    const std::string file = SoundClip::fileOf(text);
    // An empty name stands for no clip and skips the check. On failure `value` keeps what it had.
    if (!text.empty() && !assetExists(file)) fail("there is no asset \"{}\"", file);
    value.name = text;
}

void parseValue(std::string_view text, MixerGroup& value) {
    value = Mixer::group(text);
}

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::clip_);
    type.field("loop", &AudioSource::loop_);
    type.field("volume", &AudioSource::volume_);
    type.field("pitch", &AudioSource::pitch_);
    type.field("playOnCreate", &AudioSource::playOnCreate_);
    type.field("group", &AudioSource::group_);
    type.field("spatial", &AudioSource::spatial_);
    type.field("nearest", &AudioSource::nearest_);
    type.field("farthest", &AudioSource::farthest_);
}

void AudioSource::onCreate() {
    service<Mixer>();  // Opening the device takes a while, which is better spent in a scene load than on a first sound.
}

void AudioSource::onEnable() {
    if (playOnCreate_) play();
}

void AudioSource::play() {
    start(0);
}

void AudioSource::playDelayed(float seconds) {
    start(seconds);
}

void AudioSource::playScheduled(double clockTime) {
    // With the clock at 12, a time of 12.5 gives a delay of 0.5, and one of 11 gives -1, which the
    // voice takes as 0. The subtraction is done in double, so a large clock value costs no
    // precision.
    start(static_cast<float>(clockTime - service<Mixer>().clock()));
}

void AudioSource::start(float delay) {
    // Dropping the handle would not end the old voice: the mixer owns it and would play it on
    // beside the new one.
    stopVoice(voice_);
    if (live() && !clip().empty()) voice_ = service<Mixer>().play(clip(), settings(), delay, object());
}

void AudioSource::playOneShot(std::string_view clipName) {
    // Handles whose voices are gone are swept out here, or the list would grow with each shot.
    std::erase_if(oneShots_, [](const auto& voice) { return voice.expired(); });
    VoiceSettings once = settings();
    once.loop = false;
    if (live()) oneShots_.push_back(service<Mixer>().play(clipName, once, 0, object()));
}

void AudioSource::stop() {
    stopVoice(voice_);
    for (const auto& voice : oneShots_) stopVoice(voice);
}

void AudioSource::pause() {
    setPaused(true);
}

void AudioSource::unpause() {
    setPaused(false);
}

void AudioSource::setPaused(bool paused) {
    if (const auto voice = voice_.lock()) voice->setPaused(paused);
    for (const auto& shot : oneShots_) {
        if (const auto voice = shot.lock()) voice->setPaused(paused);
    }
}

bool AudioSource::isPlaying() const {
    const auto voice = voice_.lock();
    return voice && voice->isPlaying();
}

void AudioSource::setClip(std::string_view clipName) {
    // This is the check that a scene field gets, so an unknown name throws here and not at the
    // next play.
    parseValue(clipName, clip_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    applySettings();
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    applySettings();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    applySettings();
}

void AudioSource::setDistances(float nearest, float farthest) {
    nearest_ = nearest;
    farthest_ = farthest;
}

VoiceSettings AudioSource::settings() const {
    return {loop_, volume_, pitch_, group_, spatial_, nearest_, farthest_};
}

void AudioSource::applySettings() {
    // Only the main voice is told; one-shots already started are left as they are.
    if (const auto voice = voice_.lock()) voice->change(settings());
}

}  // namespace platform
