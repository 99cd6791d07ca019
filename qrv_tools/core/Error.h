#pragma once
// The one exception family of the system. The message is the whole report: throwers build
// complete, translated sentences; catchers report fullMessage() or htmlMessage().

#include <QString>
#include <exception>

class Error : public std::exception
{
public:
    // file: null when the error concerns no file (an empty, non-null text counts as present).
    // line: 0 or below means "no line".
    explicit Error(const QString &message, const QString &file = QString(), int line = -1);
    Error(const Error &other) = default;
    Error &operator=(const Error &other) = default;
    ~Error() override;

    const QString &message() const { return mMessage; }
    const QString &file() const { return mFile; }
    int line() const { return mLine; }
    bool isWarning() const { return mWarning; }

    // "file:line: message", "file: message" or the message alone.
    virtual QString fullMessage() const;
    // Rich-text form: the file becomes a link. Message and file are escaped for HTML.
    virtual QString htmlMessage() const;

protected:
    Error(const QString &message, bool warning);

private:
    QString mMessage;
    QString mFile;
    qint32 mLine = -1;
    bool mWarning = false;
};

class ErrorAlreadyExists : public Error
{
public:
    explicit ErrorAlreadyExists(const QString &message) : Error(message) {}
};

class ErrorDoesNotExist : public Error
{
public:
    explicit ErrorDoesNotExist(const QString &message) : Error(message) {}
};

class ErrorTypeConflict : public Error
{
public:
    explicit ErrorTypeConflict(const QString &message) : Error(message) {}
};

class OutOfMemoryError : public Error
{
public:
    OutOfMemoryError() : Error(QStringLiteral("Out of memory")) {}
    explicit OutOfMemoryError(const QString &message) : Error(message) {}

    // Memory ran out while file was read; file() names it, so that a report can tell the user
    // which file it was and that the file is not broken.
    static OutOfMemoryError whileLoading(const QString &file)
    {
        return OutOfMemoryError(QStringLiteral("Out of memory"), file);
    }

private:
    OutOfMemoryError(const QString &message, const QString &file) : Error(message, file) {}
};

class Warning : public Error
{
public:
    explicit Warning(const QString &message) : Error(message, true) {}
};

// Thrown from inside long loops of a job that was asked to stop.
class AbortException : public Error
{
public:
    AbortException() : Error(QStringLiteral("Aborting")) {}
};
