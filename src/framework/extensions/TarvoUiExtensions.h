#pragma once

#include "platform/core/Event.h"

class CanvasGroup;

/// Shows and hides canvas groups. Neither call stops a fade that is already running. The callback dies with the group;
/// wrap it in `Owned` if its caller may die first.
namespace TarvoUiExtensions {

/// Fades in on unscaled time; the group takes touches once it is fully shown.
void TKActivate(Ref<CanvasGroup> group, bool isInstant = true, float duration = 0, Action onCompleteAction = {});
/// Stops taking touches at once, and fades out on scaled time.
void TKDeactivate(Ref<CanvasGroup> group, bool isInstant = true, float duration = 0, Action onCompleteAction = {});

}  // namespace TarvoUiExtensions

using namespace TarvoUiExtensions;
