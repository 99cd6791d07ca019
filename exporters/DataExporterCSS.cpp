// CSS sprites writer. Class names are written as escaped CSS identifiers (a name such as
// "a.b" or "1up" would otherwise be a different or an invalid selector) and the sheet as a
// quoted url(). Two sprites whose class names are equal (a.png and a.jpg) get distinct
// classes instead of one rule hiding the other.

#include "exporters/DataExporterCSS.h"

#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/LiteralEscaping.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/ILogListener.h"
#include "qrv_tools/core/StdHash.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/SpriteSource.h"

#include <QTextStream>
#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace cssrules {

// An array, not a list: Qt 6.4 does not check the block of a list made from a brace list.
const QLatin1String kPseudoClasses[] = {QLatin1String("link"), QLatin1String("visited"), QLatin1String("focus"),
                                        QLatin1String("hover"), QLatin1String("active")};

qsizetype pseudoClassIndex(const QString &name)
{
    const auto it = std::find(std::begin(kPseudoClasses), std::end(kPseudoClasses), name);
    return it == std::end(kPseudoClasses) ? -1 : qsizetype(it - std::begin(kPseudoClasses));
}

} // namespace cssrules

QPair<QString, QString> cssClassName(const PackedSprite &sprite)
{
    QString name = removeImageFileSuffix(sprite.source()->fullName());
    QString pseudo;
    for (const QLatin1String candidate : cssrules::kPseudoClasses) {
        // "-hover" alone stays a class: an empty one would be no selector.
        if (name.size() > candidate.size() + 1 && name.endsWith(candidate)
            && name.at(name.size() - candidate.size() - 1) == QLatin1Char('-')) {
            pseudo = candidate;
            name.chop(candidate.size() + 1);
            break;
        }
    }
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return {name, pseudo};
}

bool cssSpriteLessThan(const PackedSprite &a, const PackedSprite &b)
{
    const QPair<QString, QString> ca = cssClassName(a);
    const QPair<QString, QString> cb = cssClassName(b);
    if (ca.first != cb.first)
        return ca.first < cb.first;
    const qsizetype pa = ca.second.isNull() ? -1 : cssrules::pseudoClassIndex(ca.second.toLower());
    const qsizetype pb = cb.second.isNull() ? -1 : cssrules::pseudoClassIndex(cb.second.toLower());
    if (pa != pb)
        return pa < pb;
    return a.source()->fullName() < b.source()->fullName();
}

DataExporterCSS::DataExporterCSS(const DataExporterInfo *info) : DataExporter(info) {}

DataExporterCSS::~DataExporterCSS() = default;

void DataExporterCSS::writeData(const DataFileWriteContext &context)
{
    QList<PackedSprite> rules;
    const QList<PackedSprite> sprites = context.texture().sprites();
    for (const PackedSprite &sprite : sprites) {
        rules.append(sprite);
        rules.append(sprite.aliases());
    }
    std::stable_sort(rules.begin(), rules.end(), cssSpriteLessThan);

    QString text;
    QTextStream out(&text);
    out << "/* -----------------------------------------------------\n";
    out << "   created with " << productWebAddress() << " \n";
    out << "   -----------------------------------------------------\n";
    out << "   " << singleLineText(smartUpdateKey()) << "\n";
    out << "   -----------------------------------------------------\n";
    out << "\n";
    out << "   usage: <span class=\"{-spritename-} sprite\"></span>\n";
    out << "\n";
    out << "   replace {-spritename-} with the sprite you like to use\n";
    out << "\n";
    out << "*/\n";
    out << "\n";
    out << ".sprite {display:inline-block; overflow:hidden; background-repeat: no-repeat;background-image:url("
        << cssQuotedString(context.textureFileName()) << ");}\n";
    out << "\n";

    // Standard sets: Qt's grow inside functions that may not throw, and the publish would end
    // the program where it should report running out of memory.
    std::unordered_set<QString, QtKeyHash> classNames;
    QList<QPair<QString, QString>> names;
    for (const PackedSprite &sprite : std::as_const(rules)) {
        names.append(cssClassName(sprite));
        classNames.insert(names.last().first);
    }
    std::unordered_set<QPair<QString, QString>, QtKeyHash> written;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        QPair<QString, QString> name = names.at(i);
        if (written.count(name) != 0) {
            QString renamed;
            for (int n = 2;; ++n) {
                renamed = QStringLiteral("%1-%2").arg(name.first).arg(n);
                if (classNames.count(renamed) == 0)
                    break;
            }
            classNames.insert(renamed);
            if (logListener()) {
                logListener()->warning(
                    //: %1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead
                    DataExporter::tr("The CSS class \"%2\" of sprite %1 is taken by another sprite; "
                                     "it is written as \"%3\".")
                        .arg(rules.at(i).source()->fullName(), name.first, renamed));
            }
            name.first = renamed;
        }
        written.insert(name);
        writeRule(out, rules.at(i), name.first, name.second);
    }
    out.flush();
    const QString fileName = context.fileName();
    writeDataFileText(fileName, text, DataExporter::tr("Failed to write css file %1").arg(fileName));
}

void DataExporterCSS::writeRule(QTextStream &out, const PackedSprite &sprite, const QString &className,
                                const QString &pseudoClass)
{
    const QRect source = sprite.sourceRect();
    const QRect frame = sprite.frameRectWithoutRotation();
    out << "." << cssIdentifier(className);
    if (!pseudoClass.isNull())
        out << ":" << pseudoClass;
    out << " {width:" << source.width() << "px; height:" << source.height()
        << "px; background-position: -" << frame.x() << "px -" << frame.y() << "px}\n";
}
