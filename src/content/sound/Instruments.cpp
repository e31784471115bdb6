/*
 * Describes each voice as the settings of one synth tone; nothing is rendered here. Settings left
 * out keep the defaults of the tone type, and those given must follow the order in which that type
 * declares them. Some voices tie their filter to the pitch, and some last longer than the time
 * asked for so that the note can ring on.
 */
#include "content/sound/Instruments.h"

namespace content::instrument {

using namespace synth;

// Ignores the length asked for and gives 0.5 s every time. The unnamed parameter is there to match
// the Instrument signature.
Tone Marimba(float hz, float) {
    return {.pitch = {hz}, .seconds = 0.5f, .attack = 0.002f, .decay = 0.14f, .release = 0.1f, .overtone = {4, 1.3f, 0.025f}};
}

// Longer notes also fade more slowly: a note held for 0.5 s lasts 0.8 s, with a decay of 0.3.
Tone Bell(float hz, float seconds) {
    return {.pitch = {hz},
            .seconds = seconds + 0.3f,
            .attack = 0.002f,
            .decay = 0.05f + seconds / 2,
            .release = 0.1f,
            .overtone = {3, 0.8f, 0.09f}};
}

Tone ElectricPiano(float hz, float seconds) {
    return {.pitch = {hz},
            .seconds = seconds + 0.1f,
            .decay = 0.7f,
            .release = 0.12f,
            .tremolo = {5, 0.2f},
            .overtone = {1, 1.5f, 0.25f}};
}

// The cutoff is a multiple of the pitch, so high and low notes are about equally bright. At 440 Hz
// it falls from 2200 to 968 Hz.
Tone Chip(float hz, float seconds) {
    return {.wave = Wave::Square,
            .pitch = {hz},
            .seconds = seconds,
            .gain = 0.6f,
            .attack = 0.006f,
            .decay = 0.45f,
            .release = 0.06f,
            .filter = Filter::LowPass,
            .cutoff = {hz * 5, hz * 2.2f},
            .vibrato = {6, 0.08f}};
}

Tone Theremin(float hz, float seconds) {
    return {.wave = Wave::Triangle,
            .pitch = {hz},
            .seconds = seconds + 0.06f,
            .gain = 0.75f,
            .attack = 0.05f,
            .release = 0.12f,
            .vibrato = {5.8f, 0.28f}};
}

Tone Brass(float hz, float seconds) {
    return {.wave = Wave::Saw,
            .pitch = {hz},
            .seconds = seconds,
            .attack = 0.018f,
            .decay = 1.2f,
            .release = 0.06f,
            .filter = Filter::LowPass,
            .cutoff = {hz * 2, hz * 5, hz * 4, hz * 3, hz * 2.5f},
            .vibrato = {5.5f, 0.1f}};
}

// Unlike in Chip and Brass, the sweep is fixed in Hz, so low notes let more overtones through than
// high ones.
Tone Pluck(float hz, float seconds) {
    return {.wave = Wave::Saw,
            .pitch = {hz},
            .seconds = seconds,
            .decay = 0.13f,
            .release = 0.04f,
            .filter = Filter::LowPass,
            .cutoff = {3600, 700}};
}

// The extra 0.25 s carries a chord into the next one, covering that chord's slow attack of 0.2 s.
Tone Pad(float hz, float seconds) {
    return {.wave = Wave::Saw,
            .pitch = {hz},
            .seconds = seconds + 0.25f,
            .gain = 0.5f,
            .attack = 0.2f,
            .release = 0.4f,
            .filter = Filter::LowPass,
            .cutoff = {700, 1500, 900},
            .vibrato = {4.5f, 0.06f}};
}

// A saw rather than a sine, so that a phone's speaker, which has no low end, still carries it.
Tone RubberBass(float hz, float seconds) {
    return {.wave = Wave::Saw,
            .pitch = {hz},
            .seconds = seconds,
            .attack = 0.005f,
            .decay = 0.45f,
            .release = 0.05f,
            .filter = Filter::LowPass,
            .cutoff = {hz * 12, hz * 4.5f, hz * 3},
            .resonance = 1.5f};
}

Tone Blip(Glide pitch, float seconds, float gain) {
    return {.pitch = std::move(pitch),
            .seconds = seconds,
            .gain = gain,
            .attack = 0.003f,
            .decay = seconds / 2.5f,
            .release = seconds / 4};
}

// The filter's centre gives the noise its colour, so no pitch is set. Decay and release scale with
// the length: 0.28 s gives 0.08 and 0.07.
Tone Burst(Glide centre, float seconds, float gain, float resonance) {
    return {.wave = Wave::Noise,
            .seconds = seconds,
            .gain = gain,
            .attack = 0.002f,
            .decay = seconds / 3.5f,
            .release = seconds / 4,
            .filter = Filter::BandPass,
            .cutoff = std::move(centre),
            .resonance = resonance};
}

}  // namespace content::instrument
