/*
 * Runs the chosen tests, each in a fresh process when there are several. The listener acts before
 * the first test: it starts this same program once per test with a filter for that one, counts the
 * failures and exits, so RUN_ALL_TESTS goes on to run tests itself only when at most one is
 * chosen.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

/// The game has class-wide state, so when several tests are chosen, each is run by a process of its own.
class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        // This also ends the recursion, as a child's filter leaves it a single test.
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run() && !passesAlone(test)) ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? 0 : 1);
    }

    static bool passesAlone(const testing::TestInfo& test) {
        std::string program = "/proc/self/exe";
        std::string brief = "--gtest_brief=1";
        std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + '.' + test.name();
        char* arguments[] = {program.data(), brief.data(), filter.data(), nullptr};
        pid_t child = 0;
        // Stays -1 if the child cannot be started, which then counts as a failure, as does a child
        // ended by a signal.
        int status = -1;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
        if (status != 0) std::printf("FAILED: %s.%s\n", test.test_suite_name(), test.name());
        // Keeps this line ahead of what the next child writes to the same output.
        std::fflush(stdout);
        return status == 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    return RUN_ALL_TESTS();
}
