/*
 * Chooses between a timed pause and a wait for the user.
 */
#include "engine/pacing.h"

void WaitDelay(Table& t, std::uint16_t millis) {
    if (millis >= 10000)
        t.ui.form->WaitContinue("Delayed");
    else
        t.ui.form->Pause(millis);
}
