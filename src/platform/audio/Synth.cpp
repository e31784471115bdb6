/*
 * Synthesises sound effects from tones. Each tone is rendered to mono samples from an oscillator,
 * an optional filter and a level curve, then added to a track at its time and pan. Echo and reverb
 * work on the whole track in place, so their order matters, as does what has been added before
 * them. Finish comes last: it moves the samples out of the track.
 */
#include "platform/audio/Synth.h"

#include <array>
#include <stdexcept>

namespace synth {
namespace {

constexpr float Rate = AudioData::SampleRate;
constexpr float Tau = 2 * Pi;
/// Pitch, cutoff and level are worked out once for this many samples.
constexpr size_t ControlBlock = 16;
/// No effect's tail is heard for longer than this.
constexpr double TailSeconds = 3;

// The points are evenly spaced over the tone, and values move between them by equal ratios: 100 to
// 400 passes 200 halfway. Points must therefore be above zero.
float GlideAt(const Glide& glide, float progress) {
    if (glide.size() == 1) return glide[0];
    float place = Clamp01(progress) * float(glide.size() - 1);
    // At the very end `place` is the last point; the cap keeps a next point to read, and the power
    // of 1 lands on it.
    size_t index = std::min(size_t(place), glide.size() - 2);
    return glide[index] * std::pow(glide[index + 1] / glide[index], place - float(index));
}

float LevelAt(const Tone& tone, float time) {
    // Attack and release multiply, so a tone shorter than both together does not reach its full
    // gain.
    float level = tone.gain * SmoothStep(0, 1, time / tone.attack) * SmoothStep(0, 1, (tone.seconds - time) / tone.release);
    if (tone.decay > 0) level *= std::exp(-time / tone.decay);
    // A depth of 0.5 swings the level between 1 and 0.5, starting from 1.
    if (tone.tremolo.depth > 0) level *= 1 - tone.tremolo.depth * 0.5f * (1 - std::cos(Tau * tone.tremolo.rate * time));
    return level;
}

float Fraction(float value) { return value - std::floor(value); }

/// Rounds off the jump of a saw or a square, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Right at the wrap this gives -1, which lifts a saw's -1 to 0, the middle of its jump. It
    // fades to nothing within one sample step on either side.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Oscillate(Wave wave, float phase, float step, RandomGenerator& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(Tau * phase);
        // The quarter shift makes it start at 0 and rise, in step with the sine.
        case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
        case Wave::Square:
            // A square jumps up at 0 and down at 0.5, so the second correction is shifted by half
            // a cycle and subtracted.
            return (phase < 0.5f ? 1.f : -1.f) + EdgeCorrection(phase, step) - EdgeCorrection(Fraction(phase + 0.5f), step);
        case Wave::Saw: return 2 * phase - 1 - EdgeCorrection(phase, step);
        case Wave::Noise: return noise.Value() * 2 - 1;
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    void Tune(float cutoff, float resonance) {
        // The cap keeps the tangent short of half the sample rate, where it would grow without
        // bound.
        slope = std::tan(Pi * std::min(cutoff / Rate, 0.45f));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Run(Filter kind, float input) {
        float band = scale * (bandState + slope * (input - lowState));
        float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // Multiplying by the damping holds the band's peak at the input's level, whatever the
        // resonance.
        return kind == Filter::LowPass ? low : band * damping;
    }

private:
    float slope = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

std::vector<float> Render(const Tone& tone, RandomGenerator& noise) {
    std::vector<float> samples(AudioData::FramesIn(tone.seconds));
    SweptFilter filter;
    float phase = 0, overtonePhase = 0, level = 0;
    for (size_t block = 0; block < samples.size(); block += ControlBlock) {
        float time = float(block) / Rate;
        float vibrato = tone.vibrato.depth * std::sin(Tau * tone.vibrato.rate * time);
        // In cycles per sample: 441 Hz is a step of 0.01.
        float step = Transposed(GlideAt(tone.pitch, time / tone.seconds), vibrato) / Rate;
        float overtoneDepth = tone.overtone.depth / Tau * std::exp(-time / tone.overtone.decay);
        // Heads for the level at the block's end in equal steps from wherever the last block
        // stopped, so the level has no jumps that would click.
        float levelStep = (LevelAt(tone, time + ControlBlock / Rate) - level) / ControlBlock;
        if (tone.filter != Filter::None) filter.Tune(GlideAt(tone.cutoff, time / tone.seconds), tone.resonance);

        for (float& sample : std::span(samples).subspan(block, std::min(ControlBlock, samples.size() - block))) {
            // The overtone oscillator pushes the phase back and forth, which adds harmonics that
            // die away as its depth decays.
            float bentPhase = overtoneDepth > 0 ? Fraction(phase + overtoneDepth * std::sin(Tau * overtonePhase)) : phase;
            float value = Oscillate(tone.wave, bentPhase, step, noise);
            sample = level * (tone.filter == Filter::None ? value : filter.Run(tone.filter, value));
            level += levelStep;
            phase = Fraction(phase + step);
            overtonePhase = Fraction(overtonePhase + step * tone.overtone.ratio);
        }
    }
    return samples;
}

class DelayLine {
public:
    explicit DelayLine(double seconds) : samples(std::max<size_t>(AudioData::FramesIn(seconds), 1)) {}

    // The oldest sample. Read it before the Push of the same frame, or the delay comes out one
    // sample short.
    float Out() const { return samples[place]; }
    void Push(float sample) {
        // Numbers too small to hear are slow to reckon with.
        samples[place] = std::abs(sample) < 1e-12f ? 0 : sample;
        if (++place == samples.size()) place = 0;
    }

private:
    std::vector<float> samples;
    size_t place = 0;
};

/// Parallel damped combs into all-pass filters.
class Room {
public:
    /// `stretch` sets one channel's room a little apart from the other's.
    Room(float seconds, float stretch) {
        for (float delay : {0.0253f, 0.0290f, 0.0322f, 0.0367f, 0.0413f})
            combs.push_back({DelayLine(delay * stretch), std::pow(0.001f, delay / seconds)});
        for (float delay : {0.0126f, 0.0051f}) diffusers.emplace_back(delay * stretch);
    }

    float Run(float input) {
        float sum = 0;
        for (Comb& comb : combs) {
            sum += comb.line.Out() / float(combs.size());
            // Averaging with the previous value inside the loop takes some treble off at every
            // pass, so high notes die away first.
            comb.dulled = LerpUnclamped(comb.line.Out(), comb.dulled, 0.35f);
            comb.line.Push(input + comb.dulled * comb.feedback);
        }
        // The all-pass stages leave the balance of frequencies alone and smear the echoes in time.
        for (DelayLine& diffuser : diffusers) {
            float delayed = diffuser.Out(), fed = sum + delayed * 0.5f;
            diffuser.Push(fed);
            sum = delayed - fed * 0.5f;
        }
        return sum;
    }

private:
    struct Comb {
        DelayLine line;
        float feedback;
        float dulled = 0;
    };

    std::vector<Comb> combs;
    std::vector<DelayLine> diffusers;
};

}  // namespace

float Transposed(float hz, float semitones) { return hz * std::exp2(semitones / 12); }

float NoteHz(std::string_view note) {
    // A letter's place is its number of semitones above C, with the blanks standing for the black
    // keys.
    constexpr std::string_view Letters = "C D EF G A B";
    bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if (note.size() != (altered ? 3u : 2u) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9')
        throw std::invalid_argument("Not a note: " + std::string(note));
    // Octaves change at C: C4 is 0 - 9 = -9 semitones from A4, about 261.6 Hz.
    int fromA4 = int(Letters.find(note[0])) - int(Letters.find('A')) + 12 * (note.back() - '4');
    if (altered) fromA4 += note[1] == '#' ? 1 : -1;
    return Transposed(440, float(fromA4));
}

Track::Track(double seconds, int channels, bool loops)
    : data{channels, std::vector<float>(AudioData::FramesIn(seconds) * size_t(channels))}, loops(loops) {}

void Track::Add(double at, const Tone& tone) {
    const size_t frames = data.FrameCount();
    // Keeps the power equal across the pan: in the middle both sides get 0.707. A mono track
    // ignores it.
    const float angle = (tone.pan + 1) * Pi / 4, left = std::cos(angle), right = std::sin(angle);
    size_t frame = AudioData::FramesIn(at);
    for (float sample : Render(tone, noise)) {
        if (frame >= frames && !loops) return;
        // In a loop, what rings past the end is added to the beginning, where the next round will
        // play it.
        if (frame >= frames) frame %= frames;
        if (data.channels == 1) {
            data.samples[frame] += sample;
        } else {
            data.samples[2 * frame] += sample * left;
            data.samples[2 * frame + 1] += sample * right;
        }
        ++frame;
    }
}

void Track::Mix(const Track& other) {
    std::ranges::transform(data.samples, other.data.samples, data.samples.begin(), std::plus());
}

template <class F> void Track::Process(F&& effect) {
    const size_t channels = size_t(data.channels);
    auto run = [&](std::span<float> samples) {
        for (size_t i = 0; i < samples.size(); i += channels) effect(samples.subspan(i, channels));
    };
    // The effect first runs over a copy of the loop's end, whose output is dropped. This fills its
    // delays, so the loop's start already carries the tail of its end. Effects must keep their
    // state outside the call for it to last.
    if (loops) {
        size_t tail = std::min(AudioData::FramesIn(TailSeconds) * channels, data.samples.size());
        std::vector<float> end(data.samples.end() - std::ptrdiff_t(tail), data.samples.end());
        run(end);
    }
    run(data.samples);
}

void Track::Echo(double delay, float feedback) {
    std::array lines{DelayLine(delay), DelayLine(delay)};
    Process([&](std::span<float> frame) {
        for (size_t channel = 0; channel < frame.size(); ++channel) frame[channel] += lines[channel].Out() * feedback;
        // Each side feeds the other's line, so repeats bounce between left and right. Both lines
        // are read before either is fed.
        for (size_t channel = 0; channel < frame.size(); ++channel) lines[channel].Push(frame[frame.size() - 1 - channel]);
    });
}

void Track::Reverb(float wet, float seconds) {
    // The second room is slightly larger, so the two channels' reverbs differ and sound wide.
    std::array rooms{Room(seconds, 1), Room(seconds, 1.043f)};
    Process([&](std::span<float> frame) {
        for (size_t channel = 0; channel < frame.size(); ++channel) frame[channel] += wet * rooms[channel].Run(frame[channel]);
    });
}

AudioData Track::Finish(float peak) {
    constexpr float OffsetCutoff = 20, FadeSeconds = 0.02f;
    std::array<float, 2> offsets{};
    Process([&](std::span<float> frame) {
        for (size_t channel = 0; channel < frame.size(); ++channel) {
            // Follows the slow drift below about 20 Hz, which is then subtracted.
            offsets[channel] += (frame[channel] - offsets[channel]) * (Tau * OffsetCutoff / Rate);
            frame[channel] -= offsets[channel];
        }
    });
    if (!loops) {
        size_t fade = std::min(AudioData::FramesIn(FadeSeconds) * size_t(data.channels), data.samples.size());
        // Runs backwards from the last sample, which becomes exactly 0, so the sound does not end
        // in a click.
        for (size_t i = 0; i < fade; ++i) data.samples[data.samples.size() - 1 - i] *= float(i) / float(fade);
    }
    // Scaling comes after the other steps, as they change the peak. Silence is left as it is,
    // since there is nothing to divide by.
    if (float loudest = data.Peak(); loudest > 0) {
        for (float& sample : data.samples) sample *= peak / loudest;
    }
    return std::move(data);
}

}  // namespace synth
