/*
 * Holds three pieces of music as data and turns them into audio clips. A song is a tempo, a swing
 * and a list of verses, and each verse joins a groove and a lead voice to its bars of chord and
 * tune. MusicClip picks the song, and ClipOf gives the clip its length at once and a function that
 * renders the sound. The patterns and notes are views of string literals, which live as long as
 * the program, so a song can be copied and rendered later.
 */
#include "content/sound/Song.h"
#include "content/sound/Sounds.h"
#include "services/sound/MusicManager.h"

namespace content {
namespace {

using namespace instrument;

/// Leaves room for the effects above it.
constexpr float MusicPeak = 0.42f;

// clang-format off

/// A lazy shuffle in F: the alien on holiday.
Song MenuSong() {
    // Sixteen characters make a bar. The bass opens with `1---`, a root held for one beat or 60 /
    // 104 = 0.58 s, then rests for half a beat before the fifth.
    const Groove stroll{.bass = "1---..5-8---5-..",
                        .chordVoice = ElectricPiano,
                        .chords = "x---..x-----....",
                        .kick = "x.......x.....o.",
                        .snare = "....o.......o...",
                        .hat = "o.o.x.o.o.o.x.o."};
    // Sixteen bars last 16 * 4 * 60 / 104 = 36.9 s. The last bar rests for half its length and
    // then climbs from G4 to Bb4, which leads back to the A4 that opens the loop.
    return {104, 0.3f, {
        {stroll, Marimba, {
            {"Fmaj7", "A4 C5 . F5 . E5 F5 ."},
            {"Dm7", "A5 . F5 D5 . . . ."},
            {"Gm7", "Bb4 D5 . G5 . F5 G5 ."},
            {"C7", "E5 . C5 G4 . . . ."},
            {"Fmaj7", "A4 C5 . F5 . G5 A5 ."},
            {"D7", "C6 . A5 F#5 . D5 . ."},
            {"Gm7", "G5 . D5 Bb4 . D5 F5 ."},
            {"C7", "E5 G5 . C5 . . . ."},
        }, Bell},
        {stroll, Theremin, {
            {"Bbmaj7", "D5 - - F5 A5 - - -"},
            {"Bbm", "Db5 - - F5 Bb5 - - ."},
            {"Am7", "C6 - - A5 E5 - G5 -"},
            {"D7", "F#5 - - - D5 - - ."},
            {"Gm7", "Bb5 - A5 G5 D5 - F5 -"},
            {"C7", "E5 - - G5 Bb5 - - ."},
            {"Fmaj7", "A5 - G5 F5 - - - ."},
            {"C7", ". . . . G4 - Bb4 -"},
        }},
    }};
}

/// A bouncing chase in C: the hook twice, a soaring bridge, and a breather.
Song RunSong() {
    const Groove bounce{.bass = "1-.18-.1..1-8-5-",
                        .chordVoice = Pluck,
                        .chords = "..x-..x-..x-..x-",
                        .kick = "x...x...x...x...",
                        .snare = "....x.......x...",
                        .hat = "o.x.o.x.o.x.o.xo"};
    // A copy, so the bridge keeps the drums of `bounce` while its bass and chords change. An edit
    // to those drums is heard in both.
    Groove soar = bounce;
    soar.bass = "1-8-1-8-1-8-1-8-";
    soar.chordVoice = Pad;
    soar.chords = "x---------------";
    const Groove breather{.bass = "1-----1-..5-8---",
                          .chordVoice = ElectricPiano,
                          .chords = "x-----x-----x---",
                          .kick = "x.....x...x.....",
                          .snare = "........x.......",
                          .hat = "x.oox.oox.oox.oo"};
    // Two verses play this list with different leads, so an edit changes both.
    const std::vector<Bar> hook{
        {"C", "G4 C5 . E5 . C5 E5 G5"},
        {"Am", "A5 - G5 E5 . C5 . ."},
        {"F", "A4 C5 . F5 . E5 F5 A5"},
        {"G", "G5 - - D5 . B4 . ."},
        {"C", "G4 C5 . E5 . C5 E5 G5"},
        {"Am", "A5 - C6 A5 . E5 . ."},
        {"G7", "F5 G5 . F5 D5 . B4 D5"},
        {"C", "C5 - - . . . . ."},
    };
    // Four verses of eight bars make 128 beats, which at 128 a minute last exactly 60 s.
    return {128, 0, {
        {bounce, Marimba, hook},
        {bounce, Chip, hook, Bell},
        {soar, Theremin, {
            {"F", "A5 - - - G5 - F5 -"},
            {"G", "G5 - - - D5 - - ."},
            {"Em", "G5 - - - E5 - G5 B5"},
            {"Am", "A5 - - - E5 - - ."},
            {"Dm", "F5 - - - E5 - D5 -"},
            {"G", "D5 - G5 - B5 - - ."},
            {"Ab", "C6 - - - Ab5 - Eb5 -"},
            {"Bb", "F5 - Bb5 - D6 - - ."},
        }},
        {breather, Marimba, {
            {"Am7", "E5 . A4 . C5 E5 . A5"},
            {"Fmaj7", "A5 . F5 . C5 . A4 ."},
            {"C", "E5 . G4 . C5 E5 . G5"},
            {"G", "G5 . D5 . B4 . G4 ."},
            {"Am7", "E5 . A4 . C5 E5 . A5"},
            {"Fmaj7", "C6 . A5 . F5 . C5 ."},
            {"Dm7", "D5 F5 A5 . F5 A5 C6 ."},
            {"G7", "B5 . G5 . F5 . D5 ."},
        }, Bell},
    }};
}

/// A parade in G that opens on its fanfare, since it is often heard for a few seconds only.
Song WinSong() {
    const Groove parade{.bass = "1-..5-..8-..5-1-",
                        .chordVoice = Brass,
                        .chords = "x-....x-..x-....",
                        .kick = "x...x...x...x...",
                        .snare = "....x..o....x.o.",
                        .hat = "..x...x...x...x."};
    // Eight bars last about 14.5 s. The swing of 0.15 delays each off-beat eighth by 0.15 of an
    // eighth, here 0.034 s.
    return {132, 0.15f, {
        {parade, Brass, {
            {"G", "G4 B4 D5 G5 - D5 G5 -"},
            {"C", "E5 G5 C6 - - G5 E5 ."},
            {"D", "F#5 F#5 . A5 - F#5 D5 F#5"},
            {"G", "G5 - - - . . D5 ."},
            {"Em", "E5 G5 . B5 - G5 E5 ."},
            {"C", "E5 G5 . C6 - G5 E5 ."},
            {"Am7", "A5 - G5 E5 - C5 E5 G5"},
            {"D7", "F#5 - A5 - D5 - . ."},
        }, Bell},
    }};
}

// clang-format on

std::shared_ptr<const AudioClip> ClipOf(std::string name, Song song) {
    // The function keeps its own copy of the song, since the parameter is gone once ClipOf
    // returns.
    return std::make_shared<AudioClip>(std::move(name), song.Seconds(), [song] { return song.Render(MusicPeak); });
}

}  // namespace

std::shared_ptr<const AudioClip> MusicClip(Musics type) {
    switch (type) {
        case Musics::Intro: return ClipOf("MenuMusic", MenuSong());
        case Musics::GamePlay: return ClipOf("RunMusic", RunSong());
        case Musics::Win: return ClipOf("WinMusic", WinSong());
    }
    // Reached for a value that has no case above, so a caller must allow for null.
    return nullptr;
}

}  // namespace content
