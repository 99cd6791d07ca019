// cocos2d-x header and source: one class of static functions that loads the sheets into the
// sprite-frame cache and names every frame and animation. Names from the project and the
// sprites reach the code only as escaped string literals or as checked identifiers.

#include "exporters/DataExporterCocos2d.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataFileWriteContext.h"
#include "exporters/ExportWriterHelpers.h"
#include "exporters/ProductWebAddress.h"
#include "qrv_tools/core/Error.h"
#include "settings/Settings.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/PackedTexture.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace cocos2dxcode {

// plain supplies the C++ identifier and the animation detection. frame is the string the generated
// constant holds: plain when the sprite trims names, otherwise the full name.
struct FrameEntry
{
    QString plain; // full name without image-file suffix
    QString frame; // the frame's name in the property list
};

// Identifier -> frame, ordered by identifier.
using FrameTable = QMap<QString, FrameEntry>;

// Every name the class declares, with what it was made from, so two sources that end up as one
// identifier are reported instead of one silently replacing the other.
class MemberNames
{
public:
    // The class name is registered first, so a sprite or animation member that turns into the
    // class's own name is reported.
    MemberNames(const QString &fileName, const QString &className) : mFileName(fileName)
    {
        //: Fills %1 or %2 of "%1 and %2 both become the identifier %3 in %4": the name of the generated C++ class
        add(className, QCoreApplication::translate("DataExporter", "the class name"));
    }

    // Registering the same identifier again with identical origin text is accepted. For example,
    // one sprite name on two sheets, or the two fixed functions that share one origin, pass
    // without error. Only a different origin throws.
    void add(const QString &identifier, const QString &origin)
    {
        const auto existing = mOrigins.constFind(identifier);
        if (existing != mOrigins.cend() && *existing != origin)
            //: %1 and %2 say where two names came from (e.g. sprite "walk_01", the class name), %3 is a C++ identifier, %4 a file name
            throw Error(QCoreApplication::translate(
                            "DataExporter",
                            "%1 and %2 both become the identifier %3 in %4; rename one of them.")
                            .arg(*existing, origin, identifier, mFileName));
        // This insert runs only when there is no entry yet or the origin matches, so the first
        // origin recorded is never changed.
        mOrigins.insert(identifier, origin);
    }

private:
    QString mFileName;
    QMap<QString, QString> mOrigins;
};

QString spriteOrigin(const QString &plainName)
{
    //: Fills %1 or %2 of "%1 and %2 both become the identifier %3 in %4"; %1 is a sprite name
    return QCoreApplication::translate("DataExporter", "sprite \"%1\"").arg(plainName);
}

QString animationOrigin(const QString &animation)
{
    //: Fills %1 or %2 of "%1 and %2 both become the identifier %3 in %4"; %1 is an animation name
    return QCoreApplication::translate("DataExporter", "animation \"%1\"").arg(animation);
}

// Its result is the static member's name and the argument passed to createWithSpriteFrameName and
// getSpriteFrameByName. frameTable and writeSource both call it, so every place maps a plain name
// to the same constant.
QString frameKey(const QString &plainName)
{
    return cppIdentifier(DataExporter::sanitizeIdentifier(plainName, true));
}

// This name is registered in MemberNames next to the key, because it can clash with another
// sprite's constant or function.
QString spriteFunctionName(const QString &key)
{
    return QStringLiteral("create") + capitalizeFirst(DataExporter::sanitizeIdentifier(key + QStringLiteral("Sprite"), true));
}

// writeHeader, writeSource and addAnimationNames all call framesName and actionName. This keeps
// declarations, definitions and collision checks on the same names.
QString framesName(const QString &animation)
{
    return capitalizeFirst(DataExporter::sanitizeIdentifier(animation + QStringLiteral("AnimationFrames"), true));
}

QString actionName(const QString &animation)
{
    return DataExporter::sanitizeIdentifier(QStringLiteral("create/") + animation + QStringLiteral("AnimateAction"),
                                            true);
}

// The class name comes from the file name without its last suffix, so "sheets.v2.h" gives
// "sheets.v2" before capitalizeFirst and cppIdentifier run.
QString classNameOf(const QString &fileName)
{
    return cppIdentifier(capitalizeFirst(QFileInfo(fileName).completeBaseName()));
}

// Walks every sprite of every sheet and keys the table by identifier, so constants and functions
// come out in identifier order. A key built from two different frame names throws in MemberNames.
// A repeated sprite with the same frame name just replaces an equal entry.
FrameTable frameTable(const DataFileWriteContext &context, MemberNames &names)
{
    FrameTable table;
    const QList<PackedTexture> sheets = context.textures();
    for (const PackedTexture &sheet : sheets) {
        const QList<PackedSprite> sprites = sheet.allSprites();
        for (const PackedSprite &sprite : sprites) {
            const QString fullName = sprite.source()->fullName();
            FrameEntry entry;
            entry.plain = removeImageFileSuffix(fullName);
            entry.frame = sprite.sprite()->trimSpriteNames() ? entry.plain : fullName;
            const QString key = frameKey(entry.plain);
            names.add(key, spriteOrigin(entry.frame));
            names.add(spriteFunctionName(key), spriteOrigin(entry.frame));
            table.insert(key, entry);
        }
    }
    return table;
}

// Plain names come back in identifier order, the order collectAnimations reads them in.
QStringList plainNamesOf(const FrameTable &table)
{
    QStringList plain;
    for (const FrameEntry &entry : table)
        plain.append(entry.plain);
    return plain;
}

// Animations with fewer than two frames get no members. This matches the size checks in
// writeHeader and writeSource, so single frames cause no false collisions.
void addAnimationNames(const DataExporterCocos2d::AnimationTable &animations, MemberNames &names)
{
    for (auto it = animations.cbegin(); it != animations.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        names.add(QStringLiteral("get") + framesName(it.key()), animationOrigin(it.key()));
        names.add(actionName(it.key()), animationOrigin(it.key()));
    }
}

// Both the base name and the version pass through cppCommentText before they go into a // line.
void writeFileHeader(QTextStream &out, const QString &baseName)
{
    out << "// ---------------------------------------\n";
    out << "// Sprite definitions for " << cppCommentText(baseName) << "\n";
    out << "// Generated with Mosaicry " << cppCommentText(QCoreApplication::applicationVersion()) << "\n";
    out << "//\n";
    out << "// " << productWebAddress() << "\n";
}

} // namespace cocos2dxcode

// In manual multipack, each file-list key becomes one file name, sorted, with index -1. Otherwise
// one name is made per index up to the largest texture count among all results. Each name is then
// cut to its bare file name and every literal "{v}" is removed, because the generated code loads
// the sheets by those names.
QStringList DataExporterCocos2d::sheetDataFileNames(const DataFileWriteContext &context) const
{
    const ExportSettingsPtr settings = context.settings();
    QStringList names;
    const QString data = QStringLiteral("data");
    if (settings->multiPackMode() == SettingsBaseEnums::MultiPackManual) {
        QStringList sheets = settings->fileLists()->keys();
        std::sort(sheets.begin(), sheets.end());
        for (const QString &sheet : std::as_const(sheets))
            names.append(dataFileName(settings, data, -1, context.maxTextureCount(), 0, sheet));
    } else {
        const int count = maxTextureCount(context.allResults());
        for (int i = 0; i < count; ++i)
            names.append(dataFileName(settings, data, i, count, 0, QString()));
    }
    for (QString &name : names) {
        name = QFileInfo(name).fileName();
        name.remove(QStringLiteral("{v}"));
    }
    return names;
}

// Plain names that splitFrameName rejects are not animation frames and are skipped. Two different
// stems that sanitize to one identifier throw, and so do two different names holding the same
// frame number. The same plain name seen again is accepted.
DataExporterCocos2d::AnimationTable DataExporterCocos2d::collectAnimations(const QStringList &plainNames,
                                                                             const DataFileWriteContext &context) const
{
    AnimationTable table;
    QMap<QString, QString> baseOfAnimation;
    for (const QString &plain : plainNames) {
        QString base;
        int frame = 0;
        if (!splitFrameName(plain, context, base, frame))
            continue;
        const QString animation = sanitizeIdentifier(base, false);
        // Different stems or frame names that meet in one animation frame would drop frames.
        const auto knownBase = baseOfAnimation.constFind(animation);
        if (knownBase != baseOfAnimation.cend() && *knownBase != base)
            //: %1 and %2 are animation names, %3 a C++ identifier, %4 a file name
            throw Error(DataExporter::tr("The animations \"%1\" and \"%2\" both become the identifier %3 in %4; rename one of them.")
                            .arg(*knownBase, base, animation, context.fileName()));
        baseOfAnimation.insert(animation, base);
        // operator[] creates an empty frame map the first time an animation appears. The map is
        // keyed by frame number, so frames 9 and 10 come out 9, 10 whatever their string order.
        QMap<int, QString> &frames = table[animation];
        if (frames.contains(frame) && frames.value(frame) != plain)
            //: %1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name
            throw Error(DataExporter::tr("The sprites \"%1\" and \"%2\" are both frame %3 of the animation %4 in %5; rename one of them.")
                            .arg(frames.value(frame), plain)
                            .arg(frame)
                            .arg(animation, context.fileName()));
        frames.insert(frame, plain);
    }
    return table;
}

void DataExporterCocos2d::writeHeader(const DataFileWriteContext &context)
{
    using namespace cocos2dxcode;
    const QString fileName = context.fileName();
    const QString baseName = QFileInfo(fileName).completeBaseName();
    const QString className = classNameOf(fileName);
    // The include guard is "__", the sanitized base name, then "_H__".
    const QString guard = QStringLiteral("__%1_H__").arg(sanitizeIdentifier(baseName, false));

    // The two fixed functions are registered before any sprite, so a sprite that turns into one of
    // them is reported as clashing with "a function of the class".
    MemberNames names(fileName, className);
    //: Fills %1 or %2 of "%1 and %2 both become the identifier %3 in %4": a function the generated class has
    names.add(QStringLiteral("addSpriteFramesToCache"), DataExporter::tr("a function of the class"));
    //: Fills %1 or %2 of "%1 and %2 both become the identifier %3 in %4": a function the generated class has
    names.add(QStringLiteral("removeSpriteFramesFromCache"), DataExporter::tr("a function of the class"));
    const FrameTable frames = frameTable(context, names);
    const AnimationTable animations = collectAnimations(plainNamesOf(frames), context);
    addAnimationNames(animations, names);

    QString text;
    QTextStream out(&text);
    writeFileHeader(out, baseName);
    out << "// \n";
    out << "// " << smartUpdateKey() << "\n";
    out << "// ---------------------------------------\n\n";
    out << "#ifndef " << guard << "\n";
    out << "#define " << guard << "\n\n";
    out << "#include \"cocos2d.h\"\n\n";
    out << "namespace Mosaicry\n{\n\n";
    out << "class " << className << "\n{\n";
    out << "public:\n";
    out << "    /**\n";
    out << "     * Add sprite frames contained in the" << className << " sheet to\n";
    out << "     * the SpriteFrameCache.\n";
    out << "     */\n";
    out << "    static void addSpriteFramesToCache();\n\n";
    out << "    /**\n";
    out << "     * Remove sprite frames contained in the" << className << " sheet from\n";
    out << "     * the SpriteFrameCache.\n";
    out << "     */\n";
    out << "    static void removeSpriteFramesFromCache();\n\n";
    out << "    // ---------------------\n";
    out << "    // sprite name constants\n";
    out << "    // ---------------------\n";
    // Both member lists follow FrameTable's identifier order, matching the definitions in
    // writeSource.
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        out << "    static const std::string " << it.key() << ";\n";
    out << "\n";
    out << "    // --------------\n";
    out << "    // Sprite objects\n";
    out << "    // --------------\n";
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        out << "    static cocos2d::Sprite *" << spriteFunctionName(it.key()) << "();\n";
    // Only animations with more than one frame get declarations, matching addAnimationNames and
    // writeSource.
    if (!animations.isEmpty()) {
        out << "\n";
        out << "    // ----------------\n";
        out << "    // animation frames\n";
        out << "    // ----------------\n";
        for (auto it = animations.cbegin(); it != animations.cend(); ++it) {
            if (it.value().size() > 1)
                out << "    static cocos2d::Vector<cocos2d::SpriteFrame*> get" << framesName(it.key()) << "();\n";
        }
        out << "\n";
        out << "    // ---------------\n";
        out << "    // animate actions\n";
        out << "    // ---------------\n";
        for (auto it = animations.cbegin(); it != animations.cend(); ++it) {
            if (it.value().size() > 1)
                out << "    static cocos2d::Animate *" << actionName(it.key())
                    << "(float delay, unsigned int loops = 1);\n";
        }
    }
    out << "\n";
    out << "}; // class\n\n";
    out << "}; // namespace\n\n";
    out << "#endif // " << guard << "\n";
    out.flush();
    // The text is built in memory first and written once at the end, with an error message that
    // names the header.
    writeExportFile(fileName, textFileBytes(text), DataExporter::tr("Failed to write header file %1").arg(fileName));
}

void DataExporterCocos2d::writeSource(const DataFileWriteContext &context)
{
    using namespace cocos2dxcode;
    const QString fileName = context.fileName();
    const ExportSettingsPtr settings = context.settings();
    // A source file needs a header file name in the settings; an empty one throws.
    if (settings->dataFileNameOfType(QStringLiteral("header")).isEmpty())
        throw Error(QStringLiteral("Value for '%1' does not exist.").arg(QStringLiteral("header")));
    // The header as it is written, placeholders resolved, so the include always finds it.
    const QString include = QFileInfo(dataFileName(settings, QStringLiteral("header"), -1, context.maxTextureCount(),
                                                   0, QString()))
                                .fileName();
    // A double quote, a character below 0x20 (a tab, for example) or 0x7f would break the quoted
    // #include, so each of these throws.
    for (const QChar c : include) {
        if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            //: %1 is the header file name, %2 the source file being written
            throw Error(DataExporter::tr("The header file name %1 cannot stand in an #include line of %2: it holds a double quote "
                           "or a control character.")
                            .arg(include, fileName));
    }
    // The class name comes from the header's file name, just as writeHeader takes it from its own
    // file name, so both files name the same class.
    const QString className = classNameOf(include);

    // These are the same registrations as in writeHeader, so the header and the source fail on the
    // same collisions.
    MemberNames names(fileName, className);
    names.add(QStringLiteral("addSpriteFramesToCache"), DataExporter::tr("a function of the class"));
    names.add(QStringLiteral("removeSpriteFramesFromCache"), DataExporter::tr("a function of the class"));
    const FrameTable frames = frameTable(context, names);
    const AnimationTable animations = collectAnimations(plainNamesOf(frames), context);
    addAnimationNames(animations, names);
    // width is the longest key and pads the constants so their "=" signs line up. With keys "a"
    // and "hero", "a" gets three spaces.
    qsizetype width = 0;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        width = qMax(width, it.key().size());

    QString text;
    QTextStream out(&text);
    writeFileHeader(out, QFileInfo(fileName).completeBaseName());
    out << "// ---------------------------------------\n\n";
    out << "#include \"" << include << "\"\n\n";
    out << "USING_NS_CC;\n\n";
    out << "namespace Mosaicry\n{\n\n";
    writeAddSpriteFramesToCache(out, context, className);
    out << "void " << className << "::removeSpriteFramesFromCache()\n{\n";
    out << "    SpriteFrameCache *cache = SpriteFrameCache::getInstance();\n";
    // Frames are removed from the same sheet list that addSpriteFramesToCache loads from.
    const QStringList sheetFiles = sheetDataFileNames(context);
    for (const QString &sheet : sheetFiles)
        out << "    cache->removeSpriteFramesFromFile(" << cppStringLiteral(sheet) << ");\n";
    out << "};\n\n\n";
    out << "// ---------------------\n";
    out << "// sprite name constants\n";
    out << "// ---------------------\n";
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        out << "const std::string " << className << "::" << it.key() << QString(width - it.key().size(), QLatin1Char(' '))
            << " = " << cppStringLiteral(it.value().frame) << ";\n";
    out << "\n";
    out << "// ---------------------------------------------------------\n";
    out << "// convenience functions returing pointers to Sprite objects\n";
    out << "// ---------------------------------------------------------\n";
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        out << "Sprite* " << className << "::" << spriteFunctionName(it.key()) << "()\n";
        out << "{\n";
        // The argument is the constant itself, whose value is the frame name stored in the
        // property list.
        out << "    return Sprite::createWithSpriteFrameName(" << it.key() << ");\n";
        out << "}\n\n";
    }
    if (!animations.isEmpty()) {
        out << "\n";
        out << "// ------------------------------------------------\n";
        out << "// convenience functions returning animation frames\n";
        out << "// ------------------------------------------------\n\n";
        for (auto it = animations.cbegin(); it != animations.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            out << "Vector<SpriteFrame*> " << className << "::get" << framesName(it.key()) << "()\n";
            out << "{\n";
            out << "    SpriteFrameCache *frameCache = SpriteFrameCache::getInstance();\n";
            out << "    Vector<SpriteFrame*> frames;\n";
            // The reserve uses the animation's frame count, which is always at least two here.
            out << "    frames.reserve(" << it.value().size() << ");\n";
            // Frames come in frame-number order. frameKey turns each plain name back into the
            // constant that frameTable declared.
            for (const QString &plain : it.value())
                out << "    frames.pushBack(frameCache->getSpriteFrameByName(" << frameKey(plain) << "));\n";
            out << "    return frames;\n";
            out << "}\n\n";
        }
        out << "\n";
        out << "// ----------\n";
        out << "// animations\n";
        out << "// ----------\n\n";
        for (auto it = animations.cbegin(); it != animations.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            out << "Animate *" << className << "::" << actionName(it.key()) << "(float delay, unsigned int loops)\n";
            out << "{\n";
            // The delay and loop count go into the Animation, and Animate wraps it.
            out << "    return Animate::create(Animation::createWithSpriteFrames(get" << framesName(it.key())
                << "(), delay, loops));\n";
            out << "}\n";
        }
    }
    out << "\n";
    out << "}; // namespace\n\n";
    out.flush();
    writeExportFile(fileName, textFileBytes(text), DataExporter::tr("Failed to write source file %1").arg(fileName));
}

// With one sheet, or in manual multipack, every sheet is loaded without a check. Otherwise the
// first sheet is always loaded, and each further one only if fullPathForFilename finds it.
// File-not-found popups are switched off during these lookups and then restored to their earlier
// state.
void DataExporterCocos2d::writeAddSpriteFramesToCache(QTextStream &out, const DataFileWriteContext &context,
                                                      const QString &className) const
{
    const QStringList sheets = sheetDataFileNames(context);
    out << "void " << className << "::addSpriteFramesToCache()\n";
    out << "{\n";
    out << "    SpriteFrameCache *cache = SpriteFrameCache::getInstance();\n";
    if (sheets.size() < 2 || context.settings()->multiPackMode() == SettingsBaseEnums::MultiPackManual) {
        for (const QString &sheet : sheets)
            out << "    cache->addSpriteFramesWithFile(" << cppStringLiteral(sheet) << ");\n";
    } else {
        out << "\n";
        out << "    // load at least one texture\n";
        out << "    cache->addSpriteFramesWithFile(" << cppStringLiteral(sheets.first()) << ");\n\n";
        out << "    // the number of multipack files varies with the resolution\n";
        out << "    // but we don't have information which search paths are set \n";
        out << "    // so we can only try to load the ones we find\n";
        out << "    FileUtils *fileUtils = FileUtils::getInstance();\n";
        out << "    bool restoreNotify = fileUtils->isPopupNotify();\n";
        out << "    fileUtils->setPopupNotify(false); // disable warnings\n";
        // The loop starts at 1 because the first sheet was already loaded above without a check.
        for (qsizetype i = 1; i < sheets.size(); ++i) {
            const QString literal = cppStringLiteral(sheets.at(i));
            out << "    if(fileUtils->fullPathForFilename(" << literal << ").size() > 0)\n";
            out << "    {\n";
            out << "        cache->addSpriteFramesWithFile(" << literal << ");\n";
            out << "    }\n";
        }
        out << "    fileUtils->setPopupNotify(restoreNotify); // reset warnings\n";
    }
    out << "};\n\n";
}
