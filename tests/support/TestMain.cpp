#include <QApplication>
#include <gtest/gtest.h>

// Test discovery runs the binary without CTest's environment, so the platform is chosen here too.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
