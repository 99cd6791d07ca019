#include "app/CommandLineParser.h"

#include "qrv_tools/Error.h"

#include <QCoreApplication>
#include <QRegularExpression>

CommandLineParser::CommandLineParser(const QStringList &arguments)
    : mArguments(arguments)
{
}

CommandLineParser::~CommandLineParser() = default;

void CommandLineParser::addOptionDefinitions(const OptionDefinitionList &definitions)
{
    for (const OptionDefinition &def : definitions) {
        const QStringList names = QStringList{def.name} + def.aliases;
        for (const QString &n : names)
            mKnownOptionNames.insert(n);
        if (def.valueName.isEmpty()) {
            mParser.addOption(QCommandLineOption(names, def.help));
        } else {
            mParser.addOption(QCommandLineOption(names, def.help, def.valueName));
            for (const QString &n : names)
                if (!mValueOptionNames.contains(n))
                    mValueOptionNames.append(n);
        }
    }
    // Unknown options and missing values are reported by the argument checks, not here.
    mParser.parse(mArguments);
    checkOptionValues();
}

void CommandLineParser::checkOptionValues() const
{
    for (const QString &name : mValueOptionNames) {
        if (!mParser.isSet(name))
            continue;
        const QString value = mParser.value(name);
        const bool spellsOption = value.startsWith(QLatin1String("--")) && value.size() > 2
                                  && mKnownOptionNames.contains(value.mid(2));
        if (value.isEmpty() || spellsOption)
            throw Error(QObject::tr("Option --%1 requires a value").arg(name));
    }
}

bool CommandLineParser::isSet(const QString &name) const
{
    return mParser.isSet(name);
}

QString CommandLineParser::stringValue(const QString &name) const
{
    return mParser.value(name);
}

QStringList CommandLineParser::values(const QString &name) const
{
    return mParser.values(name);
}

QStringList CommandLineParser::positionalArguments() const
{
    return mParser.positionalArguments();
}

QStringList CommandLineParser::unknownOptionNames() const
{
    return mParser.unknownOptionNames();
}

void CommandLineParser::throwRangeError(const QString &name, const QString &kind, const QString &value,
                                        double minimum, double maximum) const
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // All placeholders in one step, so a "%1" inside the user's value stays literal.
    if (ok && number < minimum)
        throw Error(QObject::tr("Illegal value for --%1: %2, %3 greater or equal %4 required")
                        .arg(name, value, kind, QString::number(minimum, 'g', 6)));
    if (ok && number > maximum)
        throw Error(QObject::tr("Illegal value for --%1: %2, %3 less or equal than %4 required")
                        .arg(name, value, kind, QString::number(maximum, 'g', 6)));
    throw Error(QObject::tr("Illegal value for --%1: %2, %3 required").arg(name, value, kind));
}

qint32 CommandLineParser::intValue(const QString &name, qint32 minimum, qint32 maximum) const
{
    const QString text = stringValue(name);
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    if (ok && v >= minimum && v <= maximum)
        return v;
    throwRangeError(name, QObject::tr("integer number"), text, minimum, maximum);
}

quint32 CommandLineParser::uintValue(const QString &name, quint32 minimum, quint32 maximum) const
{
    const QString text = stringValue(name);
    bool ok = false;
    const quint32 v = text.toUInt(&ok);
    if (ok && v >= minimum && v <= maximum)
        return v;
    throwRangeError(name, QObject::tr("unsigned integer number"), text, minimum, maximum);
}

float CommandLineParser::floatValue(const QString &name, float minimum, float maximum) const
{
    const QString text = stringValue(name);
    bool ok = false;
    const float v = text.toFloat(&ok);
    if (!ok || v < minimum || v > maximum)
        throwRangeError(name, QObject::tr("floating point number"), text, minimum, maximum);
    return v;
}

QPointF CommandLineParser::pointValue(const QString &name) const
{
    const QString text = stringValue(name);
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        bool okX = false, okY = false;
        const double x = parts[0].toDouble(&okX);
        const double y = parts[1].toDouble(&okY);
        if (okX && okY)
            return QPointF(x, y);
    }
    throw Error(QObject::tr("Illegal value for --%1: '%2', x,y coordinates required").arg(name, text));
}

QRgb CommandLineParser::colorValue(const QString &name) const
{
    static const QRegularExpression nonHex(QStringLiteral("[^A-Fa-f0-9]"));
    const QString text = stringValue(name);
    if (text.size() != 6 || text.contains(nonHex))
        throw Error(QObject::tr("Illegal color value specified for --%1.\n"
                                "Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel\n"
                                "in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black")
                        .arg(name));
    const int r = text.mid(0, 2).toInt(nullptr, 16);
    const int g = text.mid(2, 2).toInt(nullptr, 16);
    const int b = text.mid(4, 2).toInt(nullptr, 16);
    return qRgba(r, g, b, 255);
}
