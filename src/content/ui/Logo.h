#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"

namespace content::kit {

/// The game's logo: the alien in a sunburst, over the title. Wherever it shows, it stands in the same place at the same size,
/// so that one screen can hand it to the next.
struct Logo {
    Ref<GameObject> rays;
    Ref<GameObject> alien;
    /// The title's letters, which drop in one by one.
    std::vector<Ref<GameObject>> letters;

    /// Poses it this many seconds into the logo's film; from `FilmSeconds` on it stands still.
    void Pose(float seconds) const;

    static constexpr float FilmSeconds = 1.6f;
};

/// Made as it stands at the end of its film.
Logo AddLogo(GameObject& parent);
/// The same, with the sunburst under `back` and the alien and the title under `front`, so that a screen can fade its
/// background with the sunburst while the figure stands over it at full strength.
Logo AddLogo(GameObject& back, GameObject& front);
/// The same, on a patch of `sky` as large as the sunburst: it hides whatever lies under it, so that it shows whole while
/// a screen fades in beneath it.
Logo AddOpaqueLogo(GameObject& parent, Color sky);

}  // namespace content::kit
