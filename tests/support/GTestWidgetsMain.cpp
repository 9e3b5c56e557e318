#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest suites that build widgets share this main: the same as the plain one, with a
// widget application (on the offscreen platform the tests run with).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
