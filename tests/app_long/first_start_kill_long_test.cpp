// The first start killed 120 times at random moments.
#include "tests/app/first_start_kills.h"

TEST(FirstStartKillLong, AKilledFirstStartLeavesEveryFirstValueOrNone) {
    app_test::KillFirstStarts(120, 26);
}
