// Normal-map classification and pairing.

#include "sprites/AttachNormalMapsVisitor.h"

#include "qrv_tools/core/OutOfMemorySafe.h"
#include "qrv_tools/lib_imageio/NormalMapDetection.h"
#include "settings/SettingsBase.h"
#include "sprites/SpriteImageNode.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>


namespace {

QString warningPrefix()
{
    //: A file name follows the text
    return QCoreApplication::translate("AttachNormalMapsVisitor", "normal map without texture: ");
}

// The common start (or end) of all strings, capped at one character less than the first.
QString commonAffix(const QStringList &strings, bool atStart)
{
    if (strings.isEmpty())
        return QString();
    const QString &first = strings.first();
    const qsizetype n = first.size();
    if (n <= 1)
        return QString();
    auto affix = [&](qsizetype length) { return atStart ? first.left(length) : first.right(length); };
    for (qsizetype i = 1; i < n; ++i) {
        const QString part = affix(i);
        for (const QString &s : strings)
            if (atStart ? !s.startsWith(part) : !s.endsWith(part))
                return affix(i - 1);
    }
    return affix(n - 1);
}

// How often each key occurs.
std::unordered_map<QString, int, QtKeyHash> keyCounts(const QStringList &keys)
{
    std::unordered_map<QString, int, QtKeyHash> counts;
    for (const QString &key : keys)
        ++counts[key];
    return counts;
}

QString folderOf(const SpriteImageNode *node)
{
    return QFileInfo(node->path()).path();
}

// The folder name of path that starts at from, and the one that ends at end.
QStringView nameFrom(QStringView path, qsizetype from)
{
    const qsizetype end = path.indexOf(u'/', from);
    return path.sliced(from, (end < 0 ? path.size() : end) - from);
}

QStringView nameBefore(QStringView path, qsizetype end)
{
    const qsizetype slash = end > 0 ? path.lastIndexOf(u'/', end - 1) : -1;
    return path.sliced(slash + 1, end - slash - 1);
}

// How many folder names two folders share, whole names only: those they start with plus those
// they end with, never more than the shorter one has. Allocates nothing.
qsizetype sharedFolderNames(QStringView a, QStringView b)
{
    const qsizetype names = std::min(a.count(u'/'), b.count(u'/')) + 1;
    qsizetype shared = 0;
    for (qsizetype fromA = 0, fromB = 0; shared < names; ++shared) {
        const QStringView nameA = nameFrom(a, fromA);
        if (nameA != nameFrom(b, fromB))
            break;
        fromA += nameA.size() + 1;
        fromB += nameA.size() + 1;
    }
    for (qsizetype endA = a.size(), endB = b.size(); shared < names; ++shared) {
        const QStringView nameA = nameBefore(a, endA);
        if (nameA != nameBefore(b, endB))
            break;
        endA -= nameA.size() + 1;
        endB -= nameA.size() + 1;
    }
    return shared;
}

//: %1 is a normal map's file name, %2 the texture's it was paired with
const char *const kAmbiguousWarning = QT_TRANSLATE_NOOP("AttachNormalMapsVisitor",
                                                        "normal map fits several textures: %1, paired with %2");

// The warning's text up to its first placeholder: what a later run looks for to clear it.
QString ambiguousWarningPrefix()
{
    const QString text = QCoreApplication::translate("AttachNormalMapsVisitor", kAmbiguousWarning);
    return text.left(text.indexOf(QLatin1Char('%')));
}

bool isSeparator(QChar c)
{
    return !c.isLetterOrNumber();
}

// Whether a word starts at position of a name: after a separator, at a change between letters
// and digits, at a capital after a small letter, or at the last capital of a run before a small
// letter ("HTTP|Server").
bool startsWord(const QString &name, qsizetype position)
{
    const QChar at = name.at(position);
    if (isSeparator(at))
        return false;
    if (position == 0)
        return true;
    const QChar before = name.at(position - 1);
    if (isSeparator(before) || before.isDigit() != at.isDigit())
        return true;
    if (before.isLower() && at.isUpper())
        return true;
    return before.isUpper() && at.isUpper() && position + 1 < name.size() && name.at(position + 1).isLower();
}

// Whether position falls between two capitals of a run that follows a small letter: a name that
// marks its words by case cannot mark them there. "rockNN" is "rock" + "NN" or "rockN" + "N", as
// "BOXNN" is "BOX" + "NN" or "BOXN" + "N"; a run after a separator or at the start stays one word.
bool insideCapitalsAfterASmallLetter(const QString &name, qsizetype position)
{
    if (!name.at(position - 1).isUpper() || !name.at(position).isUpper())
        return false;
    qsizetype start = position - 1;
    while (start > 0 && name.at(start - 1).isUpper())
        --start;
    return start > 0 && name.at(start - 1).isLower();
}

// Whether a user could split a name between position - 1 and position: at a separator's edge or
// where a word starts. A run of capitals, like a run of small letters, is one word: "WALL_N" is no
// texture name that "WALL_NORMAL" extends; only capitals after a small letter may end in a word of
// their own. The ends of a name are such places.
bool isWordBoundary(const QString &name, qsizetype position)
{
    if (position <= 0 || position >= name.size())
        return true;
    if (isSeparator(name.at(position - 1)) != isSeparator(name.at(position)))
        return true;
    return startsWord(name, position) || insideCapitalsAfterASmallLetter(name, position);
}

// The words of a suffix, the separators between them not counted; a run of capitals is one.
int wordCount(const QString &text)
{
    int words = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (startsWord(text, i))
            ++words;
    return words;
}

} // namespace

NormalMapOptions NormalMapOptions::fromSettings(const SettingsBase &settings)
{
    return {settings.packNormalMaps(), settings.autodetectNormalMaps(), settings.normalMapFilter(),
            settings.normalMapSuffix()};
}

AttachNormalMapsVisitor::AttachNormalMapsVisitor(const NormalMapOptions &options) : mOptions(options) {}

AttachNormalMapsVisitor::~AttachNormalMapsVisitor() = default;

QString AttachNormalMapsVisitor::commonSuffix(const QStringList &strings)
{
    return commonAffix(strings, false);
}

QString AttachNormalMapsVisitor::commonPrefix(const QStringList &strings)
{
    return commonAffix(strings, true);
}

QString AttachNormalMapsVisitor::normalMapKey(const SpriteImageNode *node)
{
    const QString base = node->nameWithoutImageSuffix();
    return base.mid(base.lastIndexOf(QLatin1Char('/')) + 1);
}

void AttachNormalMapsVisitor::attach(SpriteTreeNode *sheet)
{
    mNormalMaps.clear();
    mTextureKeys.clear();
    mReadings.clear();
    mPartnerKeys.clear();
    mAmbiguousKeys.clear();
    mAcrossFolders.clear();
    mPass = Reset;
    sheet->accept(*this);
    if (!mOptions.packNormalMaps)
        return;
    mPass = Classify;
    sheet->accept(*this);
    if (mOptions.autodetectNormalMaps) {
        findReadings();
        assignPartners(detectSuffixes());
    }
    for (int pass : {PairSameFolder, PairAnyFolder, Report}) {
        mPass = pass;
        sheet->accept(*this);
    }
}

void AttachNormalMapsVisitor::visitImage(SpriteImageNode *node)
{
    switch (mPass) {
    case Reset:
        node->setNormalMap(nullptr);
        node->setTextureNode(nullptr);
        node->setIsNormalMap(false);
        if (node->errorText().startsWith(warningPrefix()) || node->errorText().startsWith(ambiguousWarningPrefix()))
            node->clearError(SpriteTreeNode::WarningSeverity);
        break;
    case Classify:
        classify(node);
        break;
    case PairSameFolder:
    case PairAnyFolder:
        if (!node->isNormalMap())
            pairTexture(node, mPass == PairSameFolder);
        break;
    case Report:
        if (node->isNormalMap() && !node->textureNode()) {
            node->setError(SpriteTreeNode::WarningSeverity, warningPrefix() + node->name());
        } else if (node->isNormalMap()
                   && (mAmbiguousKeys.count(normalMapKey(node)) != 0 || fitsAnotherTextureAsWell(node))) {
            const QString text = QCoreApplication::translate("AttachNormalMapsVisitor", kAmbiguousWarning);
            node->setError(SpriteTreeNode::WarningSeverity, text.arg(node->name(), node->textureNode()->name()));
        }
        break;
    default:
        break;
    }
}

void AttachNormalMapsVisitor::classify(SpriteImageNode *node)
{
    if (mOptions.autodetectNormalMaps) {
        if (isNormalMap(node->image())) {
            node->setIsNormalMap(true);
            mNormalMaps[normalMapKey(node)].push_back(node);
        } else {
            mTextureKeys.append(normalMapKey(node));
        }
        return;
    }
    const QString &filter = mOptions.normalMapFilter;
    const QString &suffix = mOptions.normalMapSuffix;
    if (filter.isEmpty() && suffix.isEmpty())
        return;
    const bool filterOk = filter.isEmpty() || node->relativePath().contains(filter, Qt::CaseSensitive);
    const bool suffixOk = suffix.isEmpty() || node->nameWithoutImageSuffix().endsWith(suffix, Qt::CaseSensitive);
    if (filterOk && suffixOk) {
        node->setIsNormalMap(true);
        mNormalMaps[normalMapKey(node)].push_back(node);
    }
}

void AttachNormalMapsVisitor::findReadings()
{
    // A user names a normal map after its texture and adds a word: "wall_normal" is "wall" and
    // "_normal", never "wall_n" and "ormal", even where "wall_n" is a texture too. Names without
    // any such split ("heron" beside "hero") still pair by letters, as they always did.
    const auto textures = keyCounts(mTextureKeys);
    for (const auto &entry : mNormalMaps) {
        const QString &key = entry.first;
        std::vector<Reading> atBoundary, anywhere;
        for (qsizetype split = 1; split <= key.size(); ++split) {
            QString texture = key.left(split);
            if (textures.count(texture) == 0)
                continue;
            QString suffix = key.mid(split);
            if (isWordBoundary(key, split)) {
                const int words = wordCount(suffix);
                atBoundary.push_back({texture, suffix, words});
            }
            // Words mean nothing where the split falls inside one: the longest texture wins, and
            // where another fits as well ("ROCKNORMAL" after "ROCK" and "ROCKN") that is a guess.
            anywhere.push_back({std::move(texture), std::move(suffix), 0});
        }
        if (!anywhere.empty())
            mReadings.emplace(key, atBoundary.empty() ? std::move(anywhere) : std::move(atBoundary));
    }
}

std::vector<QString> AttachNormalMapsVisitor::detectSuffixes() const
{
    // Every reading of a normal map's key is a vote for its suffix, one per texture of that key.
    // Counting all readings, not only the common suffix of every key, lets one odd name (a map
    // called "_n" alone) leave the others' pairs standing.
    const auto textures = keyCounts(mTextureKeys);
    std::unordered_map<QString, int, QtKeyHash> votes;
    votes[QString()] = 0;
    for (const auto &entry : mReadings)
        for (const Reading &reading : entry.second)
            votes[reading.suffix] += textures.at(reading.texture);
    int bestVotes = 0;
    for (const auto &entry : votes)
        bestVotes = std::max(bestVotes, entry.second);
    if (bestVotes == 0)
        return {QString()};
    std::vector<QString> best;
    for (const auto &[candidate, count] : votes)
        if (count == bestVotes)
            best.push_back(candidate);
    // The empty suffix (same names, other folders) wins only with strictly more pairs.
    if (best.size() > 1)
        best.erase(std::remove(best.begin(), best.end(), QString()), best.end());
    // A total order, so the hash's order of the keys cannot change the outcome.
    std::sort(best.begin(), best.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    return best;
}

void AttachNormalMapsVisitor::assignPartners(const std::vector<QString> &suffixes)
{
    // Tied suffixes such as "_open_n" and "_n" both read "door_open_n" (after "door" and after
    // "door_open"); the map was named after the texture that leaves the fewest words over, which
    // is the longer texture name unless both leave as many.
    std::unordered_map<QString, std::pair<std::size_t, QString>, QtKeyHash> claims;
    for (const auto &[key, readings] : mReadings) {
        const Reading *owner = nullptr;
        std::size_t ownerRank = suffixes.size();
        bool tied = false;
        for (const Reading &reading : readings) {
            const auto rank = std::size_t(std::find(suffixes.begin(), suffixes.end(), reading.suffix) - suffixes.begin());
            if (rank == suffixes.size())
                continue;
            if (owner && reading.words == owner->words)
                tied = true;
            if (!owner || reading.words < owner->words
                || (reading.words == owner->words && reading.texture.size() > owner->texture.size())) {
                if (owner && reading.words < owner->words)
                    tied = false;
                owner = &reading;
                ownerRank = rank;
            }
        }
        if (!owner)
            continue;
        if (tied)
            mAmbiguousKeys.insert(key);
        const auto [claim, added] = claims.try_emplace(owner->texture, ownerRank, key);
        if (!added && ownerRank < claim->second.first)
            claim->second = {ownerRank, key};
    }
    mPartnerKeys.clear();
    for (auto &[texture, claim] : claims)
        mPartnerKeys.emplace(texture, std::move(claim.second));
}

void AttachNormalMapsVisitor::pairTexture(SpriteImageNode *texture, bool sameFolderOnly)
{
    // A texture paired in its own folder keeps that normal map: another one with the same key
    // elsewhere must not take its place.
    if (!sameFolderOnly && texture->normalMap())
        return;
    QString key = normalMapKey(texture);
    if (mOptions.autodetectNormalMaps) {
        const auto partner = mPartnerKeys.find(key);
        if (partner == mPartnerKeys.end())
            return;
        key = partner->second;
    } else {
        key += mOptions.normalMapSuffix;
    }
    if (!sameFolderOnly)
        mAcrossFolders[key].push_back(texture);
    const auto found = mNormalMaps.find(key);
    if (found == mNormalMaps.end())
        return;
    std::vector<SpriteImageNode *> &candidates = found->second;
    SpriteImageNode *best = findBestNormalMap(texture, candidates, sameFolderOnly);
    if (!best)
        return;
    candidates.erase(std::remove(candidates.begin(), candidates.end(), best), candidates.end());
    if (candidates.empty())
        mNormalMaps.erase(found);
    texture->setNormalMap(best);
    best->setTextureNode(texture);
}

bool AttachNormalMapsVisitor::fitsAnotherTextureAsWell(const SpriteImageNode *normalMap) const
{
    // Textures of one name in the folders "a" and "b" and their map beside both folders: which
    // one the map went to says only which was met first. The texture's folder shares as many
    // folder names with the map's as the other's does.
    const auto found = mAcrossFolders.find(normalMapKey(normalMap));
    if (found == mAcrossFolders.end())
        return false;
    const std::vector<SpriteImageNode *> &textures = found->second;
    const SpriteImageNode *chosen = normalMap->textureNode();
    if (std::find(textures.begin(), textures.end(), chosen) == textures.end())
        return false;
    const QString folder = folderOf(normalMap);
    const qsizetype fit = sharedFolderNames(folderOf(chosen), folder);
    for (const SpriteImageNode *other : textures) {
        if (other != chosen && other->image().size() == normalMap->image().size()
            && sharedFolderNames(folderOf(other), folder) == fit)
            return true;
    }
    return false;
}

SpriteImageNode *AttachNormalMapsVisitor::findBestNormalMap(const SpriteImageNode *texture,
                                                            const std::vector<SpriteImageNode *> &candidates,
                                                            bool sameFolderOnly) const
{
    const QSize size = texture->image().size();
    const QString folder = folderOf(texture);
    SpriteImageNode *best = nullptr;
    qsizetype bestScore = 0;
    // The normal map met last is tried first.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        SpriteImageNode *candidate = *it;
        if (candidate->image().size() != size)
            continue;
        const QString candidateFolder = folderOf(candidate);
        if (sameFolderOnly) {
            if (candidateFolder == folder)
                return candidate;
            continue;
        }
        const QStringList pair = OutOfMemorySafe::listOf({folder, candidateFolder});
        const qsizetype score = commonPrefix(pair).size() + commonSuffix(pair).size();
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}
