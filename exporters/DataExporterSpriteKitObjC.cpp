// Objective-C header of the SpriteKit atlas. Sprite names that give one identifier (Hero and
// hero, a-b and a_b) get distinct identifiers ("_2", "_3", ... in name order) instead of one
// replacing the other; names are escaped inside the string literals.

#include "exporters/DataExporterSpriteKitObjC.h"

#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/LiteralEscaping.h"
#include "exporters/ProductWebAddress.h"

#include <QCoreApplication>
#include <QMap>
#include <algorithm>

namespace spritekitobjc {

// A macro name must not start with a digit, as it would for an atlas named "1up".
QString macroName(const QString &text)
{
    QString name = DataExporter::sanitizeIdentifier(text, false);
    // An empty sanitized result also gets the underscore, so the macro name never ends up empty.
    if (name.isEmpty() || name.at(0).isDigit())
        name.prepend(QLatin1Char('_'));
    return name;
}

// This makes an Objective-C string literal: "@" and quotes around the text, with its contents
// escaped by cStringContents.
QString literal(const QString &text) { return QStringLiteral("@\"%1\"").arg(cStringContents(text)); }

// Identifier per distinct text, collisions disambiguated in code-unit order of the texts.
QMap<QString, QString> identifiersOf(const QStringList &texts)
{
    // Sorted and unique in a list of its own, not through a QSet: Qt's hash grows inside
    // functions that may not throw. Appended, as a list Qt copies to change it is not checked.
    QStringList distinct;
    for (const QString &text : texts)
        distinct.append(text);
    // std::unique only removes adjacent duplicates, so the sort must come first. It sorts in
    // code-unit order, so "a-b" ('-' is 0x2D) is handled before "a_b" ('_' is 0x5F).
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QStringList wanted;
    for (const QString &text : std::as_const(distinct))
        wanted.append(DataExporter::sanitizeIdentifier(text, false));
    // ids is read by position as parallel to distinct, which relies on disambiguateNames returning
    // one identifier per input, in input order.
    const QStringList ids = disambiguateNames(wanted);
    QMap<QString, QString> result;
    for (qsizetype i = 0; i < distinct.size(); ++i)
        result.insert(distinct.at(i), ids.at(i));
    return result;
}

} // namespace spritekitobjc

DataExporterSpriteKitObjC::DataExporterSpriteKitObjC(const DataExporterInfo *info) : DataExporterSpriteKit(info) {}

DataExporterSpriteKitObjC::~DataExporterSpriteKitObjC() = default;

void DataExporterSpriteKitObjC::writeData(const DataFileWriteContext &context)
{
    // The base writer checks normal maps and writes the property list for the "bundle" type. The
    // header is written only for the "header" type.
    DataExporterSpriteKit::writeData(context);
    if (context.fileTypeName() == QLatin1String("header"))
        writeHeader(context);
}

void DataExporterSpriteKitObjC::writeHeader(const DataFileWriteContext &context) const
{
    const auto macro = [](const QString &text) { return spritekitobjc::macroName(text); };
    const auto literal = [](const QString &text) { return spritekitobjc::literal(text); };
    const QString atlas = codeAtlasName(context.settings());
    const QStringList names = codeSpriteNames(context);

    // The map is inverted so that definitions come out ordered by identifier. Nothing is lost
    // because the identifiers are distinct. longest is the widest identifier, used for alignment.
    const QMap<QString, QString> nameIds = spritekitobjc::identifiersOf(names);
    QMap<QString, QString> spriteById;
    qsizetype longest = 0;
    for (auto it = nameIds.begin(); it != nameIds.end(); ++it) {
        spriteById.insert(it.value(), it.key());
        longest = std::max(longest, it.value().size());
    }
    QStringList stems;
    QList<QPair<QString, int>> frames;
    QStringList frameNames;
    // names repeats across variants, so a frame may be appended once per variant. The animation
    // map below stores it under the same stem and frame number, so repeats overwrite rather than
    // add frames.
    for (const QString &name : names) {
        QString stem;
        int frame = 0;
        if (splitFrameName(name, context, stem, frame)) {
            stems.append(stem);
            frames.append({stem, frame});
            frameNames.append(name);
        }
    }
    const QMap<QString, QString> stemIds = spritekitobjc::identifiersOf(stems);
    QMap<QString, QMap<int, QString>> animations;
    // The inner map is keyed by frame number, so frames are ordered numerically: frame 2 comes
    // before frame 10, even though "10" sorts first as text.
    for (qsizetype i = 0; i < frames.size(); ++i)
        animations[stemIds.value(frames.at(i).first)][frames.at(i).second] = frameNames.at(i);

    // The include guard is derived from the atlas name without "{v}", so each variant's header
    // shares one guard.
    const QString guard = QStringLiteral("__%1_ATLAS__").arg(sanitizeIdentifier(atlas, false));
    QString out;
    auto line = [&out](const QString &text) { out += text + QLatin1Char('\n'); };
    line(QStringLiteral("// ----------------------------------------"));
    line(QStringLiteral("// Sprite definitions for ") + singleLineText(atlas));
    line(QStringLiteral("// Generated with Mosaicry ") + QCoreApplication::applicationVersion());
    line(QStringLiteral("//"));
    line(QStringLiteral("// ") + productWebAddress());
    line(QStringLiteral("// ----------------------------------------"));
    line(QString());
    line(QStringLiteral("#ifndef ") + guard);
    line(QStringLiteral("#define ") + guard);
    line(QString());
    line(QStringLiteral("// ------------------------"));
    line(QStringLiteral("// name of the atlas bundle"));
    line(QStringLiteral("// ------------------------"));
    // The macro name is built from the atlas plus "_ATLAS" and then gets "_NAME" appended. The
    // value is the atlas name as a string literal.
    line(QStringLiteral("#define %1_NAME %2").arg(macro(atlas + QStringLiteral("_ATLAS")), literal(atlas)));
    line(QString());
    line(QStringLiteral("// ------------"));
    line(QStringLiteral("// sprite names"));
    line(QStringLiteral("// ------------"));
    for (auto it = spriteById.begin(); it != spriteById.end(); ++it) {
        // longest is the largest identifier length, so the padding is never negative and the
        // values line up in one column.
        const QString pad(longest - it.key().size(), QLatin1Char(' '));
        line(QStringLiteral("#define %1%2 %3")
                 .arg(macro(atlas + QStringLiteral("_SPR_") + it.key()), pad, literal(it.value())));
    }
    line(QString());
    line(QStringLiteral("// --------"));
    line(QStringLiteral("// textures"));
    line(QStringLiteral("// --------"));
    for (auto it = spriteById.begin(); it != spriteById.end(); ++it) {
        const QString pad(longest - it.key().size(), QLatin1Char(' '));
        line(QStringLiteral("#define %1%2 [SKTexture textureWithImageNamed:%3]")
                 .arg(macro(atlas + QStringLiteral("_TEX_") + it.key()), pad, literal(it.value())));
    }
    line(QString());
    line(QStringLiteral("// ----------"));
    line(QStringLiteral("// animations"));
    line(QStringLiteral("// ----------"));
    // Every stem gets an array definition, including stems that have only one frame.
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        line(QStringLiteral("#define %1 @[ \\").arg(macro(atlas + QStringLiteral("_ANIM_") + it.key())));
        const QList<QString> frameList = it.value().values();
        for (qsizetype i = 0; i < frameList.size(); ++i) {
            // Every line ends in a backslash to continue the macro, and only the last frame omits
            // the comma. The closing "]" line ends the macro.
            const bool last = i + 1 == frameList.size();
            line(QStringLiteral("        [SKTexture textureWithImageNamed:%1]%2")
                     .arg(literal(frameList.at(i)), last ? QStringLiteral("  \\") : QStringLiteral(", \\")));
        }
        line(QStringLiteral("    ]"));
        line(QString());
    }
    line(QString());
    line(QStringLiteral("#endif // ") + guard);

    const QString fileName = context.fileName();
    // The header text is built in memory and written in one call, with the message used if writing
    // fails.
    writeDataFileText(fileName, out, DataExporter::tr("Failed to write header file %1").arg(fileName));
}
