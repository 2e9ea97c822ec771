// The main of every test program: before each test the process-wide state of the engine and the game goes
// back to its first-start values, so the program passes run whole, shuffled and repeated.
#include <gtest/gtest.h>

#include "engine/core/process_reset.h"
#include "engine/core/settings.h"

namespace {

class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::ResetProcessState();
        engine::Settings::Clear();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
