#include <QCoreApplication>

#include <gtest/gtest.h>

// GoogleTest suites share this main so that code posting to an event loop finds an application.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
