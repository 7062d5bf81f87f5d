#include "reports/tallies.h"

void ClearAllReports(Table& /*t*/) {
    // Not built yet: comes with the statistics.
}
