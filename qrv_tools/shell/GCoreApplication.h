#pragma once
// Application object of the console program: a QCoreApplication with the shared add-ons,
// whose event dispatch logs an exception escaping a handler instead of ending the process.

#include "qrv_tools/shell/GApplicationAddons.h"

#include <QCoreApplication>

#include <exception>
#include <functional>

class GCoreApplication : public QCoreApplication, public GApplicationAddons
{
    Q_OBJECT
public:
    GCoreApplication(int &argc, char **argv, const char *applicationName, const char *shortName);
    ~GCoreApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Takes over from the log line for an exception escaping an event handler. The console run
    // reports it and ends with exit code 10: logged and forgotten, it could leave the run
    // waiting for ever or ending with 0. An empty handler brings the log line back.
    using EscapedExceptionHandler = std::function<void(std::exception_ptr)>;
    void setEscapedExceptionHandler(EscapedExceptionHandler handler);

private:
    void reportEscapedException(std::exception_ptr exception) noexcept;

    EscapedExceptionHandler mEscapedExceptionHandler;
};
