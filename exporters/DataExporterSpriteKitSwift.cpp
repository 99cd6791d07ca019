// Swift class of the SpriteKit atlas. Every name declared in the class is unique: sprite
// names that give one accessor (a-b and a_b) or one constant (Hero and hero, and an all
// upper-case name whose constant would equal its own accessor) get "_2", "_3", ... in name
// order; reserved words are written in backticks.

#include "exporters/DataExporterSpriteKitSwift.h"

#include "exporters/DataFileOutput.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/LiteralEscaping.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/StdHash.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <unordered_map>

namespace spritekitswift {

const QString kAtlasMember = QStringLiteral("textureAtlas");

// "_" alone is no identifier in Swift.
QString accessorIdentifier(const QString &text)
{
    const QString id = swiftIdentifier(text);
    return id == QLatin1String("_") ? QStringLiteral("_sprite") : id;
}

QStringList sortedDistinct(const QStringList &texts)
{
    // Sorted and unique in a list of its own, not through a QSet: Qt's hash grows inside
    // functions that may not throw. Appended, as a list Qt copies to change it is not checked.
    QStringList distinct;
    for (const QString &text : texts)
        distinct.append(text);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

} // namespace spritekitswift

DataExporterSpriteKitSwift::DataExporterSpriteKitSwift(const DataExporterInfo *info) : DataExporterSpriteKit(info) {}

DataExporterSpriteKitSwift::~DataExporterSpriteKitSwift() = default;

void DataExporterSpriteKitSwift::writeData(const DataFileWriteContext &context)
{
    DataExporterSpriteKit::writeData(context);
    if (context.fileTypeName() == QLatin1String("class")) {
        collectNames(context);
        writeClass(context);
    }
}

void DataExporterSpriteKitSwift::collectNames(const DataFileWriteContext &context)
{
    mNames.clear();
    mAnimations.clear();
    const QStringList names = codeSpriteNames(context);

    const QStringList spriteNames = spritekitswift::sortedDistinct(names);
    QStringList wanted;
    for (const QString &name : spriteNames)
        wanted.append(spritekitswift::accessorIdentifier(name));
    // Appended, not a brace list: Qt 6.4 does not check the allocation of a list made from one.
    QStringList atlasMember;
    atlasMember.append(spritekitswift::kAtlasMember);
    const QStringList accessors = disambiguateNames(wanted, atlasMember);
    std::unordered_map<QString, QString, QtKeyHash> accessorOf;
    for (qsizetype i = 0; i < spriteNames.size(); ++i)
        accessorOf.insert_or_assign(spriteNames.at(i), accessors.at(i));

    QStringList stems;
    QList<QPair<QString, int>> frames;
    for (const QString &name : names) {
        QString stem;
        int frame = 0;
        if (splitFrameName(name, context, stem, frame)) {
            if (stem.endsWith(QLatin1Char('/')))
                stem.chop(1);
            stems.append(stem);
            frames.append({stem, frame});
        }
    }
    const QStringList animationStems = spritekitswift::sortedDistinct(stems);
    wanted.clear();
    for (const QString &stem : animationStems)
        wanted.append(spritekitswift::accessorIdentifier(stem));
    // An animation accessor may share a sprite accessor's name (Swift tells them apart by
    // their result type), but not another animation's or a constant's.
    const QStringList animationIds = disambiguateNames(wanted, atlasMember);
    std::unordered_map<QString, QString, QtKeyHash> animationOf;
    for (qsizetype i = 0; i < animationStems.size(); ++i)
        animationOf.insert_or_assign(animationStems.at(i), animationIds.at(i));
    qsizetype frameIndex = 0;
    for (const QString &name : names) {
        QString stem;
        int frame = 0;
        if (splitFrameName(name, context, stem, frame)) {
            const QPair<QString, int> &entry = frames.at(frameIndex++);
            mAnimations[valueOr(animationOf, entry.first)][entry.second] = valueOr(accessorOf, name);
        }
    }

    // A constant must differ from every accessor: Swift rejects a property and a method
    // without parameters of the same name.
    QStringList functions = accessors;
    functions.append(animationIds);
    functions.append(spritekitswift::kAtlasMember);
    wanted.clear();
    for (const QString &id : accessors)
        wanted.append(id.toUpper());
    const QStringList constants = disambiguateNames(wanted, functions);
    for (qsizetype i = 0; i < spriteNames.size(); ++i)
        mNames.insert(accessors.at(i), Entry{spriteNames.at(i), constants.at(i)});
}

void DataExporterSpriteKitSwift::writeClass(const DataFileWriteContext &context) const
{
    const QString atlas = codeAtlasName(context.settings());
    const QString className = swiftDeclaredName(spritekitswift::accessorIdentifier(
        QFileInfo(context.settings()->dataFileNameOfType(QStringLiteral("class"))).completeBaseName()));
    qsizetype longestConstant = 0;
    qsizetype longestAccessor = 0;
    for (auto it = mNames.begin(); it != mNames.end(); ++it) {
        longestConstant = std::max(longestConstant, it.value().constant.size());
        longestAccessor = std::max(longestAccessor, swiftDeclaredName(it.key()).size());
    }

    QString out;
    auto line = [&out](const QString &text) { out += text + QLatin1Char('\n'); };
    line(QStringLiteral("// ----------------------------------------"));
    line(QStringLiteral("// Sprite definitions for '%1'").arg(singleLineText(atlas)));
    line(QStringLiteral("// Generated with Mosaicry ") + QCoreApplication::applicationVersion());
    line(QStringLiteral("//"));
    line(QStringLiteral("// ") + productWebAddress());
    line(QStringLiteral("// ----------------------------------------"));
    line(QString());
    line(QStringLiteral("import SpriteKit"));
    line(QString());
    line(QString());
    line(QStringLiteral("class %1 {").arg(className));
    line(QString());
    line(QStringLiteral("    // sprite names"));
    for (auto it = mNames.begin(); it != mNames.end(); ++it) {
        const QString &constant = it.value().constant;
        line(QStringLiteral("    let %1%2 = \"%3\"")
                 .arg(constant, QString(longestConstant - constant.size(), QLatin1Char(' ')),
                      swiftStringLiteralText(it.value().spriteName)));
    }
    line(QString());
    line(QString());
    line(QStringLiteral("    // load texture atlas"));
    line(QStringLiteral("    let textureAtlas = SKTextureAtlas(named: \"%1\")").arg(swiftStringLiteralText(atlas)));
    line(QString());
    line(QString());
    line(QStringLiteral("    // individual texture objects"));
    for (auto it = mNames.begin(); it != mNames.end(); ++it) {
        const QString accessor = swiftDeclaredName(it.key());
        line(QStringLiteral("    func %1() -> SKTexture%2 { return textureAtlas.textureNamed(%3) }")
                 .arg(accessor, QString(longestAccessor - accessor.size(), QLatin1Char(' ')),
                      it.value().constant));
    }
    if (!mAnimations.isEmpty()) {
        line(QString());
        line(QString());
        line(QStringLiteral("    // texture arrays for animations"));
        for (auto it = mAnimations.begin(); it != mAnimations.end(); ++it) {
            if (it.value().size() < 2)
                continue;
            line(QStringLiteral("    func %1() -> [SKTexture] {").arg(swiftDeclaredName(it.key())));
            line(QStringLiteral("        return ["));
            const QList<QString> frames = it.value().values();
            for (qsizetype i = 0; i < frames.size(); ++i) {
                line(QStringLiteral("            %1()%2")
                         .arg(swiftDeclaredName(frames.at(i)), i + 1 < frames.size() ? QStringLiteral(",")
                                                                                     : QString()));
            }
            line(QStringLiteral("        ]"));
            line(QStringLiteral("    }"));
            line(QString());
        }
    }
    line(QString());
    line(QStringLiteral("}"));

    const QString fileName = context.fileName();
    writeDataFileText(fileName, out, DataExporter::tr("Failed to write swift file %1").arg(fileName));
}
