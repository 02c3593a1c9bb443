#include <QCoreApplication>
#include <gtest/gtest.h>

// The core's tests need no windows: an event loop for child processes is all.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
