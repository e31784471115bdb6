#include "ui/widgets/TarvoButton.h"

#include "services/feedback/FeedbackManager.h"

void TarvoButton::Start() {
    OnClick.Add(this, [this] { FeedbackManager::PlayButtonClick(willClickSound, willHaptic); });
}
