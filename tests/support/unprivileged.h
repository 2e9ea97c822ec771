#pragma once
// File permissions do not bind root, and CI runs as root. A permission case runs its body through
// AsUnprivileged: as it is for any other user; for root in a child process that first gives the case's
// files to the user "nobody" and becomes that user. The body's expectations are reported from the child
// (its output is the test's output); the test fails when any of them failed there.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

namespace testing_support {

inline constexpr uid_t kNobody = 65534;

// Gives `folder` and everything in it to nobody (root only), so that the mode bits decide.
inline void GiveToNobody(const std::filesystem::path& folder) {
    std::error_code ec;
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0) << folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
}

inline void AsUnprivileged(const std::filesystem::path& folder, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    GiveToNobody(folder);
    if (::testing::Test::HasFatalFailure()) return;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork";
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the case failed as the user nobody (status " << status << "), see above";
}

}  // namespace testing_support
