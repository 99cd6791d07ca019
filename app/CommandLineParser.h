#pragma once
// Base of the console run's option parser: options are registered from ordered lists of
// OptionDefinition records, every registration re-parses the whole argument list, and typed
// readers turn option texts into checked values. Every refusal throws Error with the message
// that the console prints; nothing here prints or exits.

#include "app/OptionDefinition.h"

#include <QCommandLineParser>
#include <QPointF>
#include <QRgb>
#include <QSet>
#include <QStringList>

class IConsoleOutput;
class ProjectController;

class CommandLineParser
{
public:
    // arguments: the program path first, as Qt's parser expects.
    explicit CommandLineParser(const QStringList &arguments);
    virtual ~CommandLineParser();

    // Registers the options, re-parses the arguments and checks that every value-taking
    // option received a real value. May be called several times.
    void addOptionDefinitions(const OptionDefinitionList &definitions);
    void checkOptionValues() const;

    bool isSet(const QString &name) const;
    QString stringValue(const QString &name) const;
    QStringList values(const QString &name) const;
    QStringList positionalArguments() const;
    QStringList unknownOptionNames() const;
    bool isKnownOption(const QString &name) const { return mKnownOptionNames.contains(name); }

    // Range-checked readers; call only for options that are set.
    qint32 intValue(const QString &name, qint32 minimum, qint32 maximum) const;
    quint32 uintValue(const QString &name, quint32 minimum, quint32 maximum) const;
    float floatValue(const QString &name, float minimum, float maximum) const;
    QPointF pointValue(const QString &name) const;
    QRgb colorValue(const QString &name) const;

protected:
    [[noreturn]] void throwRangeError(const QString &name, const QString &kind, const QString &value,
                                      double minimum, double maximum) const;

    QCommandLineParser mParser;
    QStringList mArguments;
    // Registration order, so the first faulty option reported is stable.
    QStringList mValueOptionNames;
    QSet<QString> mKnownOptionNames;
    IConsoleOutput *mConsole = nullptr;
    ProjectController *mController = nullptr;
};
