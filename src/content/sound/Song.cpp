/*
 * Turns a Song into sound. Song::Render makes a Band, has it play the verses in order and then
 * calls Finish once. For each bar the band reads the chord and the patterns, and adds every note
 * to one of three tracks at a time counted from barStart, which carries on from verse to verse.
 * Finish adds the effects and mixes the tracks into one.
 */
#include "content/sound/Song.h"

#include <iterator>
#include <sstream>

namespace content {
namespace {

using namespace synth;
using namespace instrument;

constexpr int BeatsPerBar = 4;
// The chord gain is for a single note, so a chord of four adds up to 0.52.
constexpr float BassGain = 0.5f, ChordGain = 0.13f, LeadGain = 0.36f, SparkleGain = 0.09f;
/// Roots and chord notes are folded into the octave above these, so that the harmony moves by small steps.
constexpr float LowestBassHz = 63, LowestChordHz = 205;
constexpr std::string_view SnareFill = "....x.....o.xoxx";

// Moves a pitch by whole octaves into the range from `lowest` up to, but not including, twice
// that. G4 at 392 Hz is 2.64 octaves above 63, so it is divided by 4 and gives 98 Hz. Both values
// must be above zero.
float Folded(float hz, float lowest) { return hz * std::exp2(-std::floor(std::log2(hz / lowest))); }

struct Chord {
    float rootHz;
    std::vector<int> intervals;
};

Chord ParseChord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> Kinds{
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    // A second character of '#' or 'b' belongs to the root: "Bbm" splits into "Bb" and "m", "Dm7"
    // into "D" and "m7". A kind that isn't in the table makes at() throw std::out_of_range.
    size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    return {Folded(NoteHz(std::string(name.substr(0, rootLength)) + "4"), LowestBassHz), Kinds.at(name.substr(rootLength))};
}

/// Plays a song bar by bar onto three tracks, since the lead, the chords and the rhythm each want their own effects.
class Band {
public:
    explicit Band(const Song& song)
        : beat(60.0 / song.beatsPerMinute), swing(song.swing), rhythm(song.Seconds(), 2, true), harmony(rhythm), melody(rhythm) {}

    void Play(const Verse& verse) {
        Add(harmony, 0, Burst({7000, 5000}, 1.4f), 0.2f, -0.3f);
        for (const Bar& bar : verse.bars) {
            Chord chord = ParseChord(bar.chord);
            PlayDrums(verse.groove, &bar == &verse.bars.back());
            PlayBass(verse.groove, chord);
            PlayChords(verse.groove, chord);
            PlayTune(verse, bar.tune);
            // Moves on after all the parts of the bar are placed, since TimeOf counts from
            // barStart.
            barStart += BeatsPerBar * beat;
        }
    }

    AudioData Finish(float peak) {
        // The order matters: the echo touches the tune alone, the reverb covers chords and tune
        // together, and the rhythm stays dry. At 128 beats a minute the echo comes after 0.35 s,
        // or three sixteenths.
        melody.Echo(beat * 0.75, 0.22f);
        harmony.Mix(melody);
        harmony.Reverb(0.22f, 1.1f);
        rhythm.Mix(harmony);
        return rhythm.Finish(peak);
    }

private:
    /// The time of a place in the bar, given in beats.
    double TimeOf(double beats) const {
        // Lateness is 0 on the beat and rises to 1 halfway to the next. With a swing of 0.3, the
        // place 0.5 moves to 0.65 beats, while 0 and 1 stay put.
        double lateness = 1 - std::abs(2 * (beats - std::floor(beats)) - 1);
        return barStart + (beats + lateness * swing / 2) * beat;
    }

    void Add(Track& track, double at, Tone tone, float gain, float pan = 0) const {
        // The gain scales the voice's own, so Chip's 0.6 at a lead gain of 0.36 gives 0.216. The
        // pan replaces whatever the voice had.
        tone.gain *= gain;
        tone.pan = pan;
        track.Add(TimeOf(at), tone);
    }

    /// Calls `play(step, beats into the bar, seconds held)` for each step that starts a note.
    template <class Steps, class F> void ForEachNote(const Steps& steps, F&& play) const {
        const double stepBeats = double(BeatsPerBar) / double(steps.size());
        // Each round takes one step and the dashes after it: "1---" runs from start 0 to end 4.
        // Dashes after a rest just lengthen the rest.
        for (size_t start = 0, end = 1; start < steps.size(); start = end++) {
            while (end < steps.size() && Is(steps[end], '-')) ++end;
            // The length is the difference of two swung times, so a note stops just where the next
            // step begins.
            double at = double(start) * stepBeats;
            if (!Is(steps[start], '.')) play(steps[start], at, float(TimeOf(double(end) * stepBeats) - TimeOf(at)));
        }
    }

    static bool Is(char step, char mark) { return step == mark; }
    static bool Is(const std::string& step, char mark) { return step[0] == mark; }

    void PlayDrums(const Groove& groove, bool fill) {
        auto hits = [&](std::string_view pattern, const Tone& drum, float gain, float pan) {
            ForEachNote(pattern,
                        [&](char hit, double at, float) { Add(rhythm, at, drum, hit == 'x' ? gain : gain * 0.45f, pan); });
        };
        hits(groove.kick, Blip({170, 70, 52, 48, 46}, 0.2f), 0.75f, 0);
        hits(fill ? SnareFill : groove.snare, Burst({2100, 1600}, 0.16f, 1, 0.7f), 0.75f, -0.1f);
        hits(fill ? SnareFill : groove.snare, Blip({260, 175}, 0.08f), 0.25f, -0.1f);
        hits(groove.hat, Burst({8500}, 0.06f, 1, 1.4f), 0.3f, 0.35f);
    }

    void PlayBass(const Groove& groove, const Chord& chord) {
        ForEachNote(groove.bass, [&](char degree, double at, float seconds) {
            // A mark other than '8' or '5' plays the root. The fifth is 7 semitones whatever the
            // kind of chord.
            float semitones = degree == '8' ? 12 : degree == '5' ? 7 : 0;
            Add(rhythm, at, RubberBass(Transposed(chord.rootHz, semitones), seconds), BassGain);
        });
    }

    void PlayChords(const Groove& groove, const Chord& chord) {
        ForEachNote(groove.chords, [&](char, double at, float seconds) {
            // Starts afresh at each strike and changes sides with each note: -0.44, 0.35, -0.28,
            // 0.23.
            float pan = 0.55f;
            for (int interval : chord.intervals) {
                // Folding each note separately can turn the chord over: for F, the notes F, A and
                // C come out at 349, 220 and 262 Hz.
                float hz = Folded(Transposed(chord.rootHz, float(interval)), LowestChordHz);
                Add(harmony, at, groove.chordVoice(hz, seconds), ChordGain, pan *= -0.8f);
            }
        });
    }

    void PlayTune(const Verse& verse, std::string_view tune) {
        std::istringstream words{std::string(tune)};
        std::vector<std::string> steps{std::istream_iterator<std::string>(words), {}};
        // A miscounted bar would otherwise play at the wrong speed, since ForEachNote spreads any
        // number of steps over the bar.
        if (steps.size() != 2 * BeatsPerBar) throw std::invalid_argument("Not a bar of eight: " + std::string(tune));
        ForEachNote(steps, [&](const std::string& note, double at, float seconds) {
            Add(melody, at, verse.lead(NoteHz(note), seconds), LeadGain, -0.15f);
            if (verse.sparkle) Add(melody, at, verse.sparkle(2 * NoteHz(note), seconds), SparkleGain, 0.5f);
        });
    }

    double beat;
    float swing;
    double barStart = 0;
    // `rhythm` must be declared first: the other two are built from it, and members are
    // initialised in the order of declaration.
    Track rhythm, harmony, melody;
};

}  // namespace

double Song::Seconds() const {
    size_t bars = 0;
    for (const Verse& verse : verses) bars += verse.bars.size();
    return double(bars) * BeatsPerBar * 60 / beatsPerMinute;
}

AudioData Song::Render(float peak) const {
    // A new band for each render starts again at the first bar, so the song itself stays
    // unchanged.
    Band band(*this);
    for (const Verse& verse : verses) band.Play(verse);
    return band.Finish(peak);
}

}  // namespace content
