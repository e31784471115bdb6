/*
 * Lays out a grid of buttons on a screen canvas, the music first and the sound effects after it.
 * AddKey makes a button together with its own AudioSource, and the press handler works on that
 * source alone. The build function only sets up the grid and hands over the clips.
 */
#include "content/sound/Sounds.h"
#include "content/ui/Kit.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "samples/Sample.h"
#include "services/sound/MusicManager.h"

namespace {

using namespace content;

constexpr Vec2 KeySize{336, 102};

/// A button for a clip. Music loops until its button is pressed again.
void AddKey(GameObject& board, std::shared_ptr<const AudioClip> clip, bool isMusic) {
    kit::ButtonParts key = kit::TextButton(board, clip->Name(), kit::Sized(KeySize.x, KeySize.y),
                                           isMusic ? kit::Tone::Purple : kit::Tone::Blue, clip->Name());
    key.label->fontSize = 38;
    AudioSource& source = key.Owner().Add<AudioSource>();
    // The button took its name from the clip above, because this pointer is empty after the move.
    source.clip = std::move(clip);
    source.loop = isMusic;
    key.OnClick([&source] {
        // Opened at the first touch, so that merely drawing the sample needs no sound device.
        if (!Audio::Get().HasOutput()) Audio::Get().OpenDevice();
        // Only music toggles. An effect pressed while it still sounds goes to Play again, not to
        // Stop.
        if (source.loop && source.IsPlaying())
            source.Stop();
        else
            source.Play();
    });
}

const Sample audio("audio", "A button for every sound and piece of music", [](Scene& scene) {
    AddSampleCamera(scene, {0, 2, -5}, {});
    GameObject& canvas = Canvas::AddScreen(scene.CreateObject("Canvas")).Owner();
    GameObject& board = kit::Node(canvas, "Board", kit::Fill(Insets::All(20)));
    GridLayout& grid = board.Add<GridLayout>();
    grid.cellSize = KeySize;
    grid.spacing = {12, 8};
    for (Musics type : {Musics::Intro, Musics::GamePlay, Musics::Win}) AddKey(board, MusicClip(type), true);
    // One sound may have several clips, and each gets a button of its own.
    for (int i = 0; i < SoundManager::SoundCount; ++i)
        for (const auto& clip : EffectClips(SoundManager::Sounds(i))) AddKey(board, clip, false);
});

}  // namespace
