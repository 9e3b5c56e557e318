#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest suites that build widgets share this main: the same as the plain one, with a
// widget application. The tests run on the offscreen platform, also when started by hand or
// listed by the test discovery.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
