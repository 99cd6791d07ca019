#include "qrv_tools/shell/GCoreApplication.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/GLogStream.h"

#include <utility>

GCoreApplication::GCoreApplication(int &argc, char **argv, const char *applicationName, const char *shortName)
    : QCoreApplication(argc, argv),
      GApplicationAddons(false, QString::fromUtf8(applicationName), QString::fromUtf8(shortName))
{
    setApplicationName(QString::fromUtf8(applicationName));
    setApplicationVersion(QStringLiteral("9.0.0"));
}

GCoreApplication::~GCoreApplication() = default;

bool GCoreApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QCoreApplication::notify(receiver, event);
    } catch (...) {
        reportEscapedException(std::current_exception());
    }
    return false;
}

void GCoreApplication::setEscapedExceptionHandler(EscapedExceptionHandler handler)
{
    mEscapedExceptionHandler = std::move(handler);
}

void GCoreApplication::reportEscapedException(std::exception_ptr exception) noexcept
{
    // Nothing may leave the event dispatch; the report itself can run out of memory.
    try {
        if (mEscapedExceptionHandler) {
            mEscapedExceptionHandler(exception);
            return;
        }
        try {
            std::rethrow_exception(exception);
        } catch (const Error &e) {
            GLogStream("GCoreApplication", GLogServer::CRIT).setSpacing(false).writeRaw(e.fullMessage());
        } catch (...) {
            GLogStream("GCoreApplication", GLogServer::CRIT).setSpacing(false)
                //: The support email address follows the text
                .writeRaw(tr("Caught unhandled exception! Please report to ") + QStringLiteral("support@mosaicry.app"));
        }
    } catch (...) {
    }
}
