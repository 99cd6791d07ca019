// Runs every test inside a QApplication on the offscreen platform, so widget and image code
// behaves as in the program without needing a display.
#include <gmock/gmock.h>

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
