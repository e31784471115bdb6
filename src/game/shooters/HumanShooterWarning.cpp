/*
 * Hides the sign at zero scale, and restarts its flash whenever it is shown.
 */
#include "game/shooters/HumanShooterWarning.h"

#include "game/humans/Fleeing.h"

void HumanShooterWarning::Init() { Owner().SetLocalScale(0); }

void HumanShooterWarning::ShowWarning() {
    warningRoutine.Stop();
    warningRoutine = StartRoutine(fleeing::FlashSign(Owner()));
}
