/*
 * Loads Ogg Vorbis clips and decodes them through stb_vorbis into 16-bit samples. Loading decides
 * whether the compressed bytes are held or left in the file, and each decoder opened later follows
 * that choice by whether `bytes` is empty. Loading also opens a decoder of its own to learn the
 * format and length, so a file that is not Vorbis fails there and not when it is played.
 */
#include "platform/audio/sound_clip.h"

#include <filesystem>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "platform/core/assets.h"
#include "platform/core/error.h"

namespace platform {

namespace {

/// Clips longer than this are read from their files as they play.
constexpr std::uintmax_t kLongestHeldBytes = 256 * 1024;

stb_vorbis* open(const SoundClip& clip) {
    if (!clip.bytes.empty()) {
        // stb_vorbis reads these bytes in place, so they must stay put while the decoder lives.
        return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip.bytes.data()),
                                      static_cast<int>(clip.bytes.size()), nullptr, nullptr);
    }
    return stb_vorbis_open_filename(assetFile(clip.file).c_str(), nullptr, nullptr);
}

}  // namespace

std::string SoundClip::fileOf(std::string_view name) {
    return fmt::format("sounds/{}.ogg", name);
}

std::shared_ptr<const SoundClip> SoundClip::load(std::string_view name) {
    auto clip = std::make_shared<SoundClip>();
    clip->file = fileOf(name);
    std::error_code unreadable;
    // If the size cannot be read, file_size returns the largest value, which would pass for a long
    // clip; the second test sends that case to readAsset instead.
    if (std::filesystem::file_size(assetFile(clip->file), unreadable) <= kLongestHeldBytes || unreadable) {
        clip->bytes = readAsset(clip->file);
    }
    // The clip's channel count is still 0 here, and the decoder copies it, so this one serves for
    // the stream's details and not for reading samples.
    const SoundDecoder decoder(*clip);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.vorbis_.get());
    const unsigned length = stb_vorbis_stream_length_in_samples(decoder.vorbis_.get());
    if (length == 0 || info.channels > 2) fail("{}: not a whole mono or stereo sound", clip->file);
    clip->channels = info.channels;
    clip->sampleRate = static_cast<int>(info.sample_rate);
    // The length counts each channel once: 88,200 at 44,100 Hz is 2 seconds, in mono or stereo.
    clip->seconds = static_cast<double>(length) / info.sample_rate;
    return clip;
}

SoundDecoder::SoundDecoder(const SoundClip& clip) : vorbis_(open(clip), stb_vorbis_close), channels_(clip.channels) {
    if (!vorbis_) fail("{}: not an Ogg Vorbis sound", clip.file);
}

std::size_t SoundDecoder::read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = 0;
    // A rewind that yields nothing ends the loop, or a clip with no readable sample would spin here for ever.
    for (bool rewound = false; filled < samples.size();) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis_.get(), channels_, samples.data() + filled,
                                                                    static_cast<int>(samples.size() - filled));
        // A frame holds one sample for each channel, so 1,000 stereo frames fill 2,000 places.
        filled += static_cast<std::size_t>(frames) * channels_;
        if (frames == 0 && (!loop || rewound)) break;
        // A read that yields samples clears this again, so a short clip can wrap many times within
        // one call.
        rewound = frames == 0;
        if (rewound) stb_vorbis_seek_start(vorbis_.get());
    }
    return filled;
}

}  // namespace platform
