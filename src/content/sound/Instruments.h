#pragma once

#include "platform/audio/Synth.h"

/// The voices that the music and the effects share. Each gives one note of a pitch in Hz, held for about `seconds`.
namespace content::instrument {

using Instrument = synth::Tone (*)(float hz, float seconds);

synth::Tone Marimba(float hz, float seconds);
synth::Tone Bell(float hz, float seconds);
synth::Tone ElectricPiano(float hz, float seconds);
/// A round, toy-like lead.
synth::Tone Chip(float hz, float seconds);
/// The alien's own voice.
synth::Tone Theremin(float hz, float seconds);
synth::Tone Brass(float hz, float seconds);
synth::Tone Pluck(float hz, float seconds);
synth::Tone Pad(float hz, float seconds);
synth::Tone RubberBass(float hz, float seconds);

/// A sine that glides and dies away: pops, thuds and bubbles.
synth::Tone Blip(synth::Glide pitch, float seconds, float gain = 1);
/// A burst of noise round a moving centre: clicks, cracks and splats.
synth::Tone Burst(synth::Glide centre, float seconds, float gain = 1, float resonance = 1);

}  // namespace content::instrument
