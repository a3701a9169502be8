/*
 * Tests InstanceLock, which holds a named lock in a folder. While one holder lives, another holder
 * of the same name in the same folder is refused. The lock comes free when its holder is destroyed
 * or when the holding process is killed.
 */
#include "app/InstanceLock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using velmar::InstanceLock;

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds)
{
    // The inner block ends the first two locks, so taking the third shows that destruction
    // releases the lock.
    QTemporaryDir dir;
    {
        InstanceLock first("Ostrevan2005", dir.path());
        ASSERT_TRUE(first.Acquired());
        InstanceLock second("Ostrevan2005", dir.path());
        EXPECT_FALSE(second.Acquired());
    }
    InstanceLock third("Ostrevan2005", dir.path());
    EXPECT_TRUE(third.Acquired());
}

TEST(InstanceLock, AKilledHolderLeavesNoStaleLock)
{
    QTemporaryDir dir;
    // The pipe makes the parent wait until the child has tried the lock, and tells it whether the
    // child got it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    // The child holds the lock and pauses until it is killed. _exit skips the destructors and exit
    // handlers copied by fork.
    if (child == 0) {
        InstanceLock lock("Ostrevan2005", dir.path());
        char c = lock.Acquired() ? 'y' : 'n';
        (void)::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(InstanceLock("Ostrevan2005", dir.path()).Acquired());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL gives the child no chance to release the lock, so success here shows the lock ends
    // with the process.
    EXPECT_TRUE(InstanceLock("Ostrevan2005", dir.path()).Acquired());
}
