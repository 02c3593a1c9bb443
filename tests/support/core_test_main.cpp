#include <QCoreApplication>
#include <gtest/gtest.h>

// The core's tests need no windows: an event loop for child processes is all.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // A death test's child runs the program afresh instead of a fork of it: Qt's threads do
    // not survive a fork. The command line may still choose otherwise.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
