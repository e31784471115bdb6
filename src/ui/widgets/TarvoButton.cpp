#include "ui/widgets/TarvoButton.h"

#include "services/feedback/FeedbackManager.h"

void TarvoButton::Start() {
    OnClick.Add(this, [this] {
        // A scene without the game's services, such as a sample, clicks silently.
        if (FeedbackManager::Find()) FeedbackManager::PlayButtonClick(willClickSound, willHaptic);
    });
}
