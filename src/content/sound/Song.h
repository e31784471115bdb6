#pragma once

#include <string_view>
#include <vector>

#include "content/sound/Instruments.h"

namespace content {

/// How the band plays each bar. A pattern has a character for each sixteenth: '.' is a rest and '-' holds the note before.
struct Groove {
    /// '1' is the chord's root, '5' its fifth and '8' the octave.
    std::string_view bass;
    instrument::Instrument chordVoice;
    /// 'x' strikes the chord.
    std::string_view chords;
    /// For the drums, 'x' is a hit and 'o' a soft one.
    std::string_view kick, snare, hat;
};

/// One bar of four beats.
struct Bar {
    /// A root and a kind, as in "Bb", "Am", "G7", "Dm7" or "Fmaj7".
    std::string_view chord;
    /// Eight eighths: notes such as "C5", with '.' for a rest and '-' to hold the note before.
    std::string_view tune;
};

/// A run of bars with one sound. It ends on a drum fill.
struct Verse {
    Groove groove;
    instrument::Instrument lead;
    std::vector<Bar> bars;
    /// If set, doubles the tune softly an octave higher.
    instrument::Instrument sparkle = nullptr;
};

/// A piece of music that loops.
struct Song {
    float beatsPerMinute;
    /// How late every second eighth comes, in eighths.
    float swing;
    std::vector<Verse> verses;

    double Seconds() const;
    AudioData Render(float peak) const;
};

}  // namespace content
