#pragma once

struct Sprite;

/// The engine's own particle pictures. They are white, take the particle's colour, and share one texture, so that every
/// effect made of them is drawn in one batch.
enum class ParticlePicture {
    Glow,     ///< a soft round spot
    Disc,     ///< a round spot with a crisp edge
    Puff,     ///< a lumpy, shaded cloud
    Blob,     ///< a glossy drop
    Sparkle,  ///< a four-pointed glint
    Star,     ///< a five-pointed star
    Ring,
    Square,  ///< confetti
    Shard,   ///< a splinter of glass
    Coin,
    Plus,
    Streak,  ///< a line with soft ends, upright
};

/// The picture as a sprite, with straight alpha.
const Sprite& SpriteOf(ParticlePicture picture);
