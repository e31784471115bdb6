/*
 * Builds the game's sound effects in code. `EffectClips` picks the rows of the `Recipes` table
 * that match a sound and makes one clip for each, handing it a callback that creates a `Track`,
 * lets the row's composer lay tones on it, and finishes it at the row's peak. The composers place
 * tones by start time in seconds, using the instruments and the small helpers at the top. A
 * composer's timing and the length in its row are written separately, so a change to one usually
 * needs a look at the other.
 */
#include "content/sound/Instruments.h"
#include "content/sound/Sounds.h"

namespace content {
namespace {

using namespace synth;
using namespace instrument;

// Multiplies instead of setting, so the balance a voice chose for itself survives. The tone is
// taken by value, so a caller can go on using its own, as `Cry` does.
Tone WithGain(Tone tone, float gain) {
    tone.gain *= gain;
    return tone;
}

/// Notes one after another, `gap` seconds apart.
void Arpeggio(Track& track, Instrument voice, std::initializer_list<const char*> notes, float gap, float hold, float gain = 1,
              float at = 0) {
    for (const char* note : notes) {
        // `gap` runs from start to start, not from the end of one note to the next, so a `hold`
        // longer than `gap` makes notes overlap. With a `gap` of 0 all notes start together as a
        // chord.
        track.Add(at, WithGain(voice(NoteHz(note), hold), gain));
        at += gap;
    }
}

/// Air that swells and fades.
Tone Whoosh(Glide centre, float seconds, float gain) {
    // Attack and release add up to the whole length, so there is no steady part between them: 0.24
    // s swells for 0.096 s and fades for 0.144 s.
    return {.wave = Wave::Noise,
            .seconds = seconds,
            .gain = gain,
            .attack = seconds * 0.4f,
            .release = seconds * 0.6f,
            .filter = Filter::BandPass,
            .cutoff = std::move(centre),
            .resonance = 2};
}

// Decay and release follow the length, while the vibrato is the same for a short tone and a long
// one. At 0.4 s the decay is 0.2 s and the release about 0.13 s.
Tone Boing(Glide pitch, float seconds, float gain = 1) {
    return {.wave = Wave::Triangle,
            .pitch = std::move(pitch),
            .seconds = seconds,
            .gain = gain,
            .decay = seconds / 2,
            .release = seconds / 3,
            .vibrato = {21, 2.2f}};
}

// The pitch sinks by 15 percent, from 1150 to about 978 Hz for instance. The default gain is lost
// when the function is called through `Shower::piece`, which passes both arguments.
Tone Knock(float hz, float gain = 1) {
    return {.pitch = {hz, hz * 0.85f},
            .seconds = 0.1f,
            .gain = gain,
            .attack = 0.001f,
            .decay = 0.025f,
            .overtone = {2.7f, 1.6f, 0.012f}};
}

Tone Tinkle(float hz, float gain) {
    return {.pitch = {hz}, .seconds = 0.2f, .gain = gain, .attack = 0.001f, .decay = 0.05f, .overtone = {1.41f, 0.9f, 0.04f}};
}

// Rises to a little over an octave above `hz`: 300 ends at 630 Hz.
Tone Bubble(float hz, float gain) { return Blip({hz, hz * 2.1f}, 0.07f, gain); }

// Length and envelope are fixed at 0.7 s; the glide alone tells an arrival, which rises, from a
// departure, which falls.
Tone Beam(Glide pitch) {
    return {.pitch = std::move(pitch),
            .seconds = 0.7f,
            .attack = 0.08f,
            .release = 0.35f,
            .vibrato = {13, 1.8f},
            .overtone = {2, 0.7f, 1}};
}

/// Small sounds of random pitch, spread over a stretch of time and ever fainter unless `fade` is 0.
struct Shower {
    // Any function with this exact signature fits; `Tinkle`, `Bubble` and `Knock` are used. The
    // composers fill this struct by position, so reordering the float fields would still compile
    // and change the sounds.
    Tone (*piece)(float hz, float gain);
    int count;
    // Bounds for the start times. A piece that starts just before `to` still sounds after it.
    float from, to;
    float lowHz, highHz;
    float gain = 0.6f;
    // The share of the gain that is gone at the end of the stretch: 0.8 leaves a fifth. A value
    // above 1 would turn the last gains negative.
    float fade = 0.8f;
};

void Scatter(Track& track, const Shower& shower) {
    // The seed is the count, so a shower's pattern depends neither on the clock nor on showers
    // made before it. Changing the count changes the whole pattern, not just its density.
    RandomGenerator random(uint64_t(shower.count));
    for (int i = 0; i < shower.count; ++i) {
        // Each piece gets its own slot and starts at random within the first 70 percent of it, so
        // pieces keep their order and never bunch up. Five pieces from 0.25 to 0.45 s have slots
        // of 0.04 s: the first starts between 0.25 and 0.278, the second no earlier than 0.29.
        // With a count of 0 the loop is skipped and nothing is divided.
        float progress = (float(i) + 0.7f * random.Value()) / float(shower.count);
        track.Add(Lerp(shower.from, shower.to, progress),
                  shower.piece(random.Range(shower.lowHz, shower.highHz), shower.gain * (1 - shower.fade * progress)));
    }
}

/// The first two resonances of a mouth, in Hz, as they move through a cry.
struct Vowel {
    // Centres for the band-pass filter in `Cry`. Within each vowel below both glides have the same
    // number of points, so the two resonances turn at matching moments.
    Glide low, high;
};

const Vowel Aah{{620, 820, 800, 700}, {1100, 1250, 1200, 1150}};
// The low resonance climbs from 330 to 800 and falls back to 560, as when a mouth opens and rounds
// again.
const Vowel Whoa{{330, 560, 800, 560}, {650, 950, 1250, 900}};
// The high resonance only falls, from 2200 to 800, while the low one rises and returns; that
// contrary motion makes the vowel slide.
const Vowel Yow{{330, 780, 720, 400}, {2200, 1500, 1150, 800}};
const Vowel Eek{{520, 720, 700, 480}, {2300, 2800, 2850, 2500}};
const Vowel Hey{{620, 560, 430}, {1700, 1950, 2250}};
const Vowel Hut{{600, 680, 520}, {1150, 1250, 1500}};

/// A cartoon voice: a buzzing throat heard through the mouth.
void Cry(Track& track, const Vowel& vowel, Glide pitch, float seconds, float at = 0) {
    // One buzz serves all three layers below. Only the filter's centre and the gain differ between
    // them, so pitch, vibrato and envelope agree and the layers are heard as a single voice.
    Tone throat{.wave = Wave::Saw,
                .pitch = std::move(pitch),
                .seconds = seconds,
                .attack = 0.025f,
                .release = seconds * 0.4f,
                .filter = Filter::BandPass,
                .cutoff = vowel.low,
                .resonance = 4,
                .vibrato = {9, 0.55f}};
    track.Add(at, throat);
    throat.cutoff = vowel.high;
    track.Add(at, WithGain(throat, 0.8f));
    // The third resonance stays put at a quarter of the gain. It adds brightness and does not
    // depend on the vowel.
    throat.cutoff = {2900};
    track.Add(at, WithGain(throat, 0.25f));
}

// The interface

void ButtonClick(Track& t) {
    t.Add(0, Blip({520, 940}, 0.07f));
    t.Add(0, Burst({2400}, 0.012f, 0.5f));
}

void StarAnimation(Track& t) {
    t.Add(0, Blip({260, 120}, 0.12f, 0.7f));
    Arpeggio(t, Bell, {"D6", "G6", "D7"}, 0.035f, 0.25f, 0.5f);
    // The composers that use `Reverb` or `Echo` call it after their last tone; keep to that order
    // when adding tones.
    t.Reverb(0.3f, 0.6f);
}

void MoneyCollect(Track& t) {
    t.Add(0, WithGain(Bell(NoteHz("E6"), 0.02f), 0.8f));
    t.Add(0.06f, Bell(NoteHz("A6"), 0.14f));
}

void BonusMoneyClaim(Track& t) {
    t.Add(0, Burst({3200}, 0.06f, 0.9f));
    Arpeggio(t, Bell, {"G5", "B5", "D6", "G6", "B6"}, 0.055f, 0.2f, 0.7f);
    // The tinkles set in at 0.2 s, under the last bell at 0.22 s. The latest can start at about
    // 0.84 s and lasts 0.2 s, which just fits the recipe's 1.05 s.
    Scatter(t, {Tinkle, 14, 0.2f, 0.85f, 2200, 4200, 0.45f});
}

void UpgradePuff(Track& t) {
    t.Add(0, Whoosh({500, 1800}, 0.24f, 2.5f));
    t.Add(0.03f, Blip({300, 620}, 0.2f, 0.6f));
}

void Confetti(Track& t) {
    t.Add(0, Blip({420, 110}, 0.09f));
    t.Add(0, Burst({1800, 4500}, 0.3f, 1.2f));
    Scatter(t, {Bubble, 9, 0.08f, 0.5f, 900, 1900, 0.3f});
}

void PurchaseSuccess(Track& t) {
    Arpeggio(t, Brass, {"G4", "C5"}, 0.1f, 0.09f);
    // With no gap this is a chord. It enters at 0.2 s, one more 0.1 s step after the two single
    // notes, and each note is softer because three sound at once.
    Arpeggio(t, Brass, {"C5", "E5", "G5"}, 0, 0.42f, 0.6f, 0.2f);
}

void PopUpCancel(Track& t) { Arpeggio(t, Marimba, {"G4", "D4"}, 0.09f, 0.1f); }

void RewardedAdSuccess(Track& t) {
    Arpeggio(t, Chip, {"C5", "G5", "E5", "C6"}, 0.08f, 0.14f);
    // The last note starts at 0.24 s, so much of the 0.75 s clip is left for the echoes.
    t.Echo(0.11, 0.3f);
}

void LevelEndMultiplier(Track& t) { t.Add(0, Knock(1150)); }

// The alien

void Shoot(Track& t) {
    t.Add(0, Whoosh({900, 3200}, 0.13f, 2.5f));
    t.Add(0.08f, Burst({2600}, 0.03f, 1.2f));
}

void GateHit(Track& t) {
    t.Add(0, Blip({640, 330, 290}, 0.09f));
    t.Add(0, Burst({1700, 900}, 0.04f, 1.3f));
}

void HumanHold(Track& t) {
    t.Add(0, Burst({500, 2300}, 0.14f, 2.4f, 5));
    t.Add(0.02f, Blip({230, 330, 760}, 0.17f));
}

void ObstacleHit(Track& t) {
    t.Add(0, Blip({210, 75, 55}, 0.24f));
    t.Add(0, Burst({1100, 300}, 0.14f, 2));
    t.Add(0.03f, Boing({340, 170}, 0.3f, 0.55f));
}

void ArmPut(Track& t) {
    t.Add(0, Blip({440, 230, 390}, 0.12f));
    t.Add(0, Burst({900, 500}, 0.05f, 1, 3));
}

void ArmMerge(Track& t) {
    // The last 0 turns the fading off, so all four bubbles are equally loud. The gain has to be
    // written out to reach that field.
    Scatter(t, {Bubble, 4, 0, 0.1f, 220, 420, 0.8f, 0});
    Arpeggio(t, Marimba, {"E5", "G5", "C6"}, 0.06f, 0.1f, 0.7f, 0.09f);
    // Continues the run above at its own pace: notes at 0.09, 0.15 and 0.21, then this bell at
    // 0.27.
    t.Add(0.27f, WithGain(Bell(NoteHz("E6"), 0.2f), 0.5f));
}

void ArmGateEnter(Track& t) {
    t.Add(0, Boing({196, 392, 784}, 0.4f));
    t.Add(0, Whoosh({600, 3000}, 0.4f, 1));
    Scatter(t, {Tinkle, 5, 0.25f, 0.45f, 2000, 3200, 0.3f});
}

void AddLimb(Track& t) {
    t.Add(0, Bubble(300, 1));
    t.Add(0.05f, Boing({330, 560}, 0.22f, 0.7f));
}

void AddSlot(Track& t) {
    t.Add(0, Knock(520));
    t.Add(0.07f, Knock(780));
    t.Add(0.13f, WithGain(Bell(NoteHz("C6"), 0.12f), 0.6f));
}

void BodyTouch(Track& t) { t.Add(0, Boing({190, 290, 210}, 0.32f)); }

void StrechBody(Track& t) {
    t.Add(0, {.wave = Wave::Saw,
              .pitch = {95, 130, 240},
              .seconds = 0.3f,
              .attack = 0.05f,
              .release = 0.1f,
              .filter = Filter::LowPass,
              .cutoff = {350, 1400},
              .resonance = 4,
              .tremolo = {30, 0.6f}});
}

void WallClimb(Track& t) {
    // Six steps of 0.14 s make 0.84 s, exactly the recipe's length. The clip loops, so a seventh
    // step would fall on the start of the next round and the rhythm goes on unbroken. Change the
    // count or the spacing together with that length.
    for (int step = 0; step < 6; ++step) {
        float hz = step % 2 ? 330 : 250;
        t.Add(0.14 * step, Burst({hz * 4, hz * 2}, 0.05f, 1.4f, 4));
        // The two alternating pitches are shifted in a cycle of three, so no two of the six steps
        // are alike: 250, 342, 274, 330, 262 and 354 Hz.
        t.Add(0.14 * step + 0.03, Bubble(hz + 12 * float(step % 3), 1));
    }
}

void SlimeWalk(Track& t) {
    // Each whoosh overlaps the next by 0.04 s, and the last one runs the same 0.04 s past the 0.9
    // s loop. The spacing and the recipe's length belong together.
    for (double at : {0.0, 0.3, 0.6}) t.Add(at, Whoosh({300, 900, 400}, 0.34f, 2.5f));
    Scatter(t, {Bubble, 7, 0, 0.9f, 140, 300, 0.5f, 0});
}

// The road

void GateEnter(Track& t) {
    t.Add(0, Whoosh({700, 3600}, 0.22f, 1.4f));
    Arpeggio(t, Bell, {"C6", "E6", "G6"}, 0.05f, 0.14f, 0.5f, 0.03f);
}

void EggDrop(Track& t) {
    t.Add(0, Blip({700, 1350}, 0.05f));
    t.Add(0.07f, Blip({950, 1500}, 0.035f, 0.35f));
}

void BarricadeCrash(Track& t) {
    t.Add(0, Blip({150, 50}, 0.3f));
    t.Add(0, Burst({1500, 350}, 0.4f, 2.2f, 0.7f));
    Scatter(t, {Knock, 8, 0.04f, 0.42f, 180, 480, 0.7f});
}

void GlassBreak(Track& t) {
    t.Add(0, Burst({4800, 3000}, 0.16f, 1.2f));
    t.Add(0, Knock(900, 0.6f));
    Scatter(t, {Tinkle, 13, 0.01f, 0.4f, 2100, 5200, 0.45f});
}

void WoodGateArmor(Track& t) {
    t.Add(0, Burst({2200, 900}, 0.09f, 1.8f, 2));
    Scatter(t, {Knock, 5, 0, 0.24f, 380, 820, 1});
}

void SlimeGateArmor(Track& t) {
    t.Add(0, Burst({1600, 350}, 0.18f, 3, 4));
    t.Add(0, Blip({260, 120}, 0.14f, 0.7f));
    Scatter(t, {Bubble, 3, 0.06f, 0.2f, 240, 480, 0.4f});
}

void SlimeArmorHit(Track& t) {
    t.Add(0, Burst({600, 1500, 500}, 0.13f, 3, 6));
    t.Add(0.02f, Bubble(170, 0.7f));
}

void HitUfo(Track& t) {
    // Members that are not named, such as the wave and the filter, keep the defaults of `Tone`.
    t.Add(0, {.pitch = {310, 290}, .seconds = 0.5f, .attack = 0.001f, .decay = 0.13f, .overtone = {2.76f, 3.5f, 0.15f}});
    t.Add(0, Burst({2000, 400}, 0.25f, 1.4f));
    t.Add(0.08f, Boing({900, 160}, 0.55f, 0.5f));
}

void ObstacleInOut(Track& t) {
    t.Add(0, Whoosh({1500, 4200}, 0.12f, 2));
    t.Add(0.1f, Knock(240, 0.8f));
    t.Add(0.1f, Tinkle(1750, 0.3f));
}

void ObstacleSaw(Track& t) {
    // Two equal tones cross-fade around a 0.8 s loop. The first fades out from 0.4 to 0.6 s while
    // the second fades in; the second fades out from 0.8 to 1.0 s, which is where the next round's
    // first tone fades in.
    for (double at : {0.0, 0.4}) {
        t.Add(at, {.wave = Wave::Saw,
                   .pitch = {150},
                   .seconds = 0.6f,
                   .attack = 0.2f,
                   .release = 0.2f,
                   .filter = Filter::BandPass,
                   .cutoff = {1300},
                   .resonance = 2,
                   .tremolo = {25, 0.5f}});
        t.Add(at, Whoosh({3200}, 0.6f, 0.3f));
    }
}

void Car(Track& t) {
    t.Add(0, {.wave = Wave::Saw,
              .pitch = {48, 95, 125, 88, 118, 140},
              .seconds = 1.3f,
              .attack = 0.08f,
              .release = 0.7f,
              .filter = Filter::LowPass,
              .cutoff = {350, 1000, 600},
              .resonance = 2,
              .tremolo = {24, 0.55f}});
    // A horn hooting twice: with a gap of 0, both notes of each hoot sound together.
    for (float at : {0.05f, 0.22f}) Arpeggio(t, Brass, {"F4", "A4"}, 0, 0.11f, 0.4f, at);
}

void UfoSoundIn(Track& t) {
    t.Add(0, Beam({260, 520, 1300}));
    t.Echo(0.09, 0.35f);
}

void UfoSoundOut(Track& t) {
    t.Add(0, Beam({1200, 450, 240}));
    // The beam begins its release at 0.35 s, so this bubble pops while the beam is dying away.
    t.Add(0.5f, Bubble(330, 0.8f));
    t.Echo(0.09, 0.25f);
}

// The humans

void PeopleDie(Track& t) {
    t.Add(0, Blip({420, 140}, 0.11f));
    // Starts just as the first blip ends, turning the fall into a rebound.
    t.Add(0.11f, Blip({150, 380}, 0.1f, 0.8f));
}

void PoliceWarning(Track& t) {
    // A short whistle and a long one. The first element names the type, from which the second
    // pair's braces are understood. The long one ends at 0.52 s, inside the clip's 0.55.
    for (auto [at, seconds] : {std::pair{0.f, 0.11f}, {0.16f, 0.36f}}) {
        t.Add(at, {.pitch = {1950, 2150, 2100},
                   .seconds = seconds,
                   .attack = 0.015f,
                   .release = 0.05f,
                   .vibrato = {38, 1},
                   .tremolo = {38, 0.5f}});
        t.Add(at, Whoosh({2100}, seconds, 0.5f));
    }
}

void SoldierWarning(Track& t) {
    Cry(t, Hut, {150, 175, 140}, 0.12f);
    // Starts 0.07 s after the first cry ends, which separates the two syllables.
    Cry(t, Hey, {170, 235, 215, 160}, 0.3f, 0.19f);
}

void BulletShoot(Track& t) {
    t.Add(0, Chip(700, 0.02f));
    t.Add(0, Blip({1700, 480, 260}, 0.17f));
    t.Add(0, Burst({3000, 1000}, 0.05f, 1));
}

/// How one clip is made. `peak` is its loudness in the mix: what is heard many times a second stays low.
struct Recipe {
    SoundManager::Sounds type;
    // Set by hand to cover the composer's last tone and not checked against it: `ObstacleHit` has
    // its last tone end at 0.33 s and is given 0.36.
    double seconds;
    float peak;
    // A plain function pointer, so lambdas in the table must not capture anything.
    void (*compose)(Track&);
    bool loops = false;
};

using Sounds = SoundManager::Sounds;

// Rows with the same type are variants of one sound, and their order here is the order of the
// clips returned. Nothing checks at compile time that every sound has a row.
constexpr Recipe Recipes[] = {
    {Sounds::ButtonClick, 0.1, 0.3f, ButtonClick},
    {Sounds::StarAnimation, 0.8, 0.4f, StarAnimation},
    {Sounds::Shoot, 0.15, 0.2f, Shoot},
    {Sounds::MoneyCollect, 0.5, 0.2f, MoneyCollect},
    {Sounds::ObstacleHit, 0.36, 0.55f, ObstacleHit},
    {Sounds::GateEnter, 0.6, 0.35f, GateEnter},
    {Sounds::UpgradePuff, 0.28, 0.3f, UpgradePuff},
    {Sounds::GateHit, 0.11, 0.25f, GateHit},
    {Sounds::ArmMerge, 0.8, 0.45f, ArmMerge},
    {Sounds::ArmPut, 0.14, 0.35f, ArmPut},
    {Sounds::ArmGateEnter, 0.65, 0.35f, ArmGateEnter},
    {Sounds::HumanHold, 0.21, 0.3f, HumanHold},
    {Sounds::BarricadeCrash, 0.55, 0.55f, BarricadeCrash},
    {Sounds::BonusMoneyClaim, 1.05, 0.4f, BonusMoneyClaim},
    {Sounds::Car, 1.32, 0.3f, Car},
    {Sounds::EggDrop, 0.13, 0.14f, EggDrop},
    {Sounds::GlassBreak, 0.6, 0.35f, GlassBreak},
    {Sounds::HitUfo, 0.66, 0.45f, HitUfo},
    {Sounds::ObstacleInOut, 0.3, 0.13f, ObstacleInOut},
    {Sounds::ObstacleSaw, 0.8, 0.15f, ObstacleSaw, true},
    {Sounds::PeopleDie, 0.23, 0.3f, PeopleDie},
    {Sounds::PoliceWarning, 0.55, 0.16f, PoliceWarning},
    {Sounds::ScreamMan, 0.52, 0.28f,
     [](Track& t) {
         Cry(t, Aah, {190, 300, 290, 250, 170}, 0.5f);
     }},
    {Sounds::ScreamMan, 0.47, 0.28f,
     [](Track& t) {
         Cry(t, Whoa, {150, 240, 320, 210}, 0.45f);
     }},
    {Sounds::ScreamMan, 0.37, 0.28f,
     [](Track& t) {
         Cry(t, Yow, {210, 380, 300, 190}, 0.35f);
     }},
    {Sounds::ScreamWoman, 0.32, 0.2f,
     [](Track& t) {
         Cry(t, Eek, {520, 800, 860, 780}, 0.3f);
     }},
    {Sounds::ScreamWoman, 0.5, 0.2f,
     [](Track& t) {
         Cry(t, Aah, {480, 700, 680, 600, 450}, 0.48f);
     }},
    {Sounds::ScreamWoman, 0.4, 0.2f,
     [](Track& t) {
         // The same vowel as in the third man's scream, at about twice the pitch: 420 against 210
         // Hz at the start.
         Cry(t, Yow, {420, 760, 640, 440}, 0.38f);
     }},
    {Sounds::BulletShoot, 0.19, 0.25f, BulletShoot},
    {Sounds::StrechBody, 0.32, 0.22f, StrechBody},
    {Sounds::SoldierWarning, 0.52, 0.35f, SoldierWarning},
    {Sounds::UfoSoundIn, 0.95, 0.28f, UfoSoundIn},
    {Sounds::UfoSoundOut, 0.9, 0.28f, UfoSoundOut},
    {Sounds::WoodGateArmor, 0.36, 0.45f, WoodGateArmor},
    {Sounds::SlimeGateArmor, 0.28, 0.3f, SlimeGateArmor},
    {Sounds::WallClimb, 0.84, 0.28f, WallClimb, true},
    {Sounds::Confetti, 0.6, 0.4f, Confetti},
    {Sounds::PurchaseSuccess, 0.65, 0.4f, PurchaseSuccess},
    {Sounds::PopUpCancel, 0.6, 0.3f, PopUpCancel},
    {Sounds::AddLimb, 0.3, 0.35f, AddLimb},
    {Sounds::AddSlot, 0.56, 0.35f, AddSlot},
    {Sounds::RewardedAdSuccess, 0.75, 0.3f, RewardedAdSuccess},
    {Sounds::LevelEndMultiplier, 0.11, 0.22f, LevelEndMultiplier},
    {Sounds::BodyTouch, 0.34, 0.3f, BodyTouch},
    {Sounds::SlimeWalk, 0.9, 0.22f, SlimeWalk, true},
    {Sounds::SlimeArmorHit, 0.15, 0.28f, SlimeArmorHit},
};

}  // namespace

// Makes new clips on each call, in table order. A type without a row would yield an empty vector.
std::vector<std::shared_ptr<const AudioClip>> EffectClips(Sounds type) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const Recipe& recipe : Recipes) {
        if (recipe.type != type) continue;
        // The captured reference leads to an element of the static table, not to the loop
        // variable, so the callback stays valid after this function returns.
        clips.push_back(std::make_shared<AudioClip>(std::string(SoundManager::NameOf(type)), recipe.seconds, [&recipe] {
            Track track(recipe.seconds, 1, recipe.loops);
            recipe.compose(track);
            return track.Finish(recipe.peak);
        }));
    }
    return clips;
}

}  // namespace content
