#include "NetworkAdapters.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;

// Runs check in a child process inside a network namespace of its own, where no interface is up;
// its exit status is the answer. Empty when the host allows no such namespace.
std::optional<bool> InEmptyNetworkNamespace(bool (*check)())
{
    const pid_t child = ::fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        const int flags = ::geteuid() == 0 ? CLONE_NEWNET : CLONE_NEWUSER | CLONE_NEWNET;
        if (::unshare(flags) != 0) {
            ::_exit(2);
        }
        ::_exit(check() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2) {
        return std::nullopt;
    }
    return WEXITSTATUS(status) == 1;
}

} // namespace

TEST(NetworkAdapters, TheHostReachesItsOwnLoopbackAddresses)
{
    EXPECT_TRUE(NetworkAdapters::HasRouteTo(kLoopback));
    EXPECT_TRUE(NetworkAdapters::HasRouteTo(0x7F000002));
}

TEST(NetworkAdapters, WithoutAnUpInterfaceNothingIsReached)
{
    const std::optional<bool> reached =
        InEmptyNetworkNamespace([] { return NetworkAdapters::HasRouteTo(kLoopback); });
    if (!reached) {
        GTEST_SKIP() << "this host allows no network namespace of our own";
    }
    EXPECT_FALSE(*reached) << "the loopback interface of a new namespace is down";
}
