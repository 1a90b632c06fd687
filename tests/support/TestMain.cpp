#include "platform/Application.h"
#include <gtest/gtest.h>

// Test discovery runs the binary without CTest's environment, so the platform is chosen here too.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv); // clicks that raise errors show them, as in the program
    QApplication::setApplicationName("Orvane");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
