/*
 * Pauses play between steps and announces a finished run of AutoDeals.
 */
#include "engine/startup.h"

#include <string>

void WaitDelay(Table& t, std::uint16_t millis) {
    // From ten seconds up, waits for the user to continue instead of pausing.
    if (millis >= 10000)
        t.ui.form->WaitContinue("Delayed");
    else
        t.ui.form->Pause(millis);
}

void ReportAutoDealsDone(Table& t) {
    t.ui.messages->ShowNotice(std::to_string(t.pv.NumberToAutodeal) + " AutoDeals completed.");
}
