/*
 * Builds the logo from kit pictures and labels and poses it by time alone. AddLogo gathers the
 * parts in a Logo, and Pose works out their scale and turn from the seconds it is given, keeping
 * no state, so the film can be set to any moment in any order.
 */
#include "content/ui/Logo.h"

#include "content/ui/Kit.h"
#include "platform/tween/Ease.h"

namespace content::kit {
namespace {

constexpr std::string_view Title = "GRABBLER";
constexpr float LetterPitch = 121;
constexpr float TitleHeight = -130;

Place SunburstPlace() { return At(0, 240, 1300, 1300); }

}  // namespace

Logo AddLogo(GameObject& parent) { return AddLogo(parent, parent); }

Logo AddLogo(GameObject& back, GameObject& front) {
    Logo logo;
    logo.rays = Rays(back, SunburstPlace(), palette::Offer.WithAlpha(0.8f)).Owner();
    logo.alien = Picture(front, "ui/alien", At(0, 240, 440, 440)).Owner();
    GameObject& title = Node(front, "Title");
    for (size_t i = 0; i < Title.size(); ++i) {
        // Centres the word on x = 0: the 8 letters run from -3.5 x 121 = -423.5 to 423.5.
        const float x = (float(i) - float(Title.size() - 1) / 2) * LetterPitch;
        logo.letters.push_back(Label(title, std::string(1, Title[i]), At(x, TitleHeight, 220, 260), 200, palette::Slime).Owner());
    }
    // Comes last, since Pose reaches through the refs filled in above.
    logo.Pose(Logo::FilmSeconds);
    return logo;
}

Logo AddOpaqueLogo(GameObject& parent, Color sky) {
    Image& patch = Node(parent, "Sky", SunburstPlace()).Add<Image>();
    patch.color = sky;
    return AddLogo(parent);
}

/// The alien springs up in a sunburst, and the letters of the title drop in below it one by one.
void Logo::Pose(float seconds) const {
    const auto pop = [&](float start, float length) {
        return tween::Evaluate(Ease::OutBack, InverseLerp(start, start + length, seconds));
    };
    rays->SetLocalScale(pop(0.1f, 0.7f)).SetLocalEuler({0, 0, -40 * pop(0, FilmSeconds)});
    alien->SetLocalScale(pop(0, 0.5f)).SetLocalEuler({0, 0, 25 * (1 - pop(0.1f, 0.7f))});
    // The last of 8 letters starts at 0.5 + 7 x 0.09 = 1.13 and lands at 1.48, within the film's
    // 1.6 seconds. A tenth letter would land at 1.66, after its end.
    for (size_t i = 0; i < letters.size(); ++i) letters[i]->SetLocalScale(pop(0.5f + 0.09f * float(i), 0.35f));
}

}  // namespace content::kit
