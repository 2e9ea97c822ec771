// A few kills of the first start (the long tests kill it over a hundred times).
#include "tests/app/first_start_kills.h"

TEST(FirstStartKill, AKilledFirstStartLeavesEveryFirstValueOrNone) {
    app_test::KillFirstStarts(5, 2604);
}
