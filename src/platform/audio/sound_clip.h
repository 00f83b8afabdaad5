#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct stb_vorbis;

namespace platform {

/// A sound, kept compressed: it is unpacked piece by piece while it plays, so even music costs little to start. A long
/// one, such as music, is read from its file as it plays instead of being held in memory.
struct SoundClip {
    std::string file;
    std::string bytes;  ///< Ogg Vorbis; empty for a clip that is read from its file.
    int channels = 0;   ///< One or two.
    int sampleRate = 0;
    double seconds = 0;

    /// The asset that a clip's name stands for.
    static std::string fileOf(std::string_view name);
    /// Throws an error that names the file if it is missing or malformed.
    static std::shared_ptr<const SoundClip> load(std::string_view name);
};

/// A reading position in a clip, which must outlive it.
class SoundDecoder {
public:
    explicit SoundDecoder(const SoundClip& clip);

    /// Fills the start of `samples`, channels interleaved, and returns how many it wrote: too few only at the end of a
    /// clip that does not loop.
    std::size_t read(std::span<std::int16_t> samples, bool loop);

private:
    friend SoundClip;

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis_;
    int channels_;
};

}  // namespace platform
