#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"

/// A small synthesiser: tones are laid on a track, which becomes a clip's samples. It uses nothing of the running engine.
namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, LowPass, BandPass };

/// Frequencies in Hz, spread evenly over a tone and joined by glides.
using Glide = std::vector<float>;

/// A regular swing of pitch (depth in semitones) or of loudness (depth 0..1).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// Frequency modulation by a sine at `ratio` times the pitch, dying away with the time constant `decay`: bells and metal.
struct Overtone {
    float ratio = 0;
    float depth = 0;
    float decay = 1;
};

/// One oscillator through a filter and an envelope. Times are in seconds.
struct Tone {
    Wave wave = Wave::Sine;
    Glide pitch = {440};
    float seconds = 0.2f;
    float gain = 1;
    float attack = 0.004f;
    /// The time in which it falls to 1/e; 0 holds the level.
    float decay = 0;
    /// The last stretch, over which it fades to nothing.
    float release = 0.02f;
    Filter filter = Filter::None;
    Glide cutoff = {1000};
    float resonance = 0.7f;
    Wobble vibrato = {};
    Wobble tremolo = {};
    Overtone overtone = {};
    /// -1 is left and 1 right, on a stereo track.
    float pan = 0;
};

/// The frequency of a note such as "A4", "F#3" or "Bb5". Throws `std::invalid_argument` for any other text.
float NoteHz(std::string_view note);
float Transposed(float hz, float semitones);

/// A stretch of sound in the making. On one that loops, whatever rings past the end comes round to the start, so there is no
/// seam.
class Track {
public:
    Track(double seconds, int channels, bool loops);

    void Add(double at, const Tone& tone);
    /// Lays another track of the same length and channels over this one.
    void Mix(const Track& other);
    /// Repeats after `delay` seconds, each time `feedback` as loud; in stereo the repeats change sides.
    void Echo(double delay, float feedback);
    /// Adds a room, `wet` as loud as the sound, that takes about `seconds` to die away.
    void Reverb(float wet, float seconds);
    /// The samples, without a steady offset and with this peak. Unless the track loops, they end on silence.
    AudioData Finish(float peak);

private:
    /// Hands each frame to an effect. A loop's end goes through first as well, to be thrown away, so that its tail is there at
    /// the start.
    template <class F> void Process(F&& effect);

    AudioData data;
    bool loops;
    RandomGenerator noise;
};

}  // namespace synth
