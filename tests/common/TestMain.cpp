// Runs every test inside a QApplication on the offscreen platform, so widget and image code
// behaves as in the program without needing a display. A test program that needs the real
// application object defines createTestApplication().
#include "EachCaseInACopy.h"

#include <gmock/gmock.h>

#include <QApplication>

#include <memory>

QApplication *createTestApplication(int &argc, char **argv) __attribute__((weak));

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    std::unique_ptr<QApplication> app(createTestApplication ? createTestApplication(argc, argv)
                                                            : new QApplication(argc, argv));
    if (qEnvironmentVariableIsSet(EachCaseInACopyVariable))
        return runEachCaseInACopy();
    return RUN_ALL_TESTS();
}
