#pragma once

#include <memory>

struct AnimatorController;

namespace content {

/// The animations of every human figure, with the parameters that `HumanAnimationController` sets.
std::shared_ptr<const AnimatorController> HumanAnimatorController();

}  // namespace content
