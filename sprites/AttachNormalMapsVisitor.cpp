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
    mPartnerKeys.clear();
    mPass = Reset;
    sheet->accept(*this);
    if (!mOptions.packNormalMaps)
        return;
    mPass = Classify;
    sheet->accept(*this);
    if (mOptions.autodetectNormalMaps) {
        const std::vector<QString> suffixes = detectSuffixes();
        mSuffix = suffixes.front();
        assignPartners(suffixes);
    } else {
        mSuffix = mOptions.normalMapSuffix;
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
        if (node->errorText().startsWith(warningPrefix()))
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
        if (node->isNormalMap() && !node->textureNode())
            node->setError(SpriteTreeNode::WarningSeverity, warningPrefix() + node->name());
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

std::vector<QString> AttachNormalMapsVisitor::detectSuffixes() const
{
    // Every split of a normal map's key into a texture's key and a rest is a vote for that rest,
    // one per texture of that key. Counting all splits, not only the common suffix of every
    // key, lets one odd name (a map called "_n" alone) leave the others' pairs standing.
    const auto textures = keyCounts(mTextureKeys);
    std::unordered_map<QString, int, QtKeyHash> votes;
    votes[QString()] = 0;
    for (const auto &entry : mNormalMaps) {
        const QString &key = entry.first;
        if (const auto same = textures.find(key); same != textures.end())
            votes[QString()] += same->second;
        for (qsizetype split = 1; split < key.size(); ++split)
            if (const auto texture = textures.find(key.left(split)); texture != textures.end())
                votes[key.mid(split)] += texture->second;
    }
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
    // Tied suffixes such as "_open_n" and "_n" both split "door_open_n" (after "door" and after
    // "door_open"); the longer texture name is the one the map was named after.
    const auto textures = keyCounts(mTextureKeys);
    std::unordered_map<QString, std::pair<std::size_t, QString>, QtKeyHash> claims;
    for (const auto &entry : mNormalMaps) {
        const QString &key = entry.first;
        QString owner;
        std::size_t ownerRank = suffixes.size();
        for (std::size_t rank = 0; rank < suffixes.size(); ++rank) {
            const QString &suffix = suffixes[rank];
            if (!key.endsWith(suffix) || (!suffix.isEmpty() && suffix.size() >= key.size()))
                continue;
            QString texture = key.chopped(suffix.size());
            if (textures.count(texture) == 0)
                continue;
            if (ownerRank == suffixes.size() || texture.size() > owner.size()) {
                owner = std::move(texture);
                ownerRank = rank;
            }
        }
        if (ownerRank == suffixes.size())
            continue;
        const auto [claim, added] = claims.try_emplace(owner, ownerRank, key);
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
        key += mSuffix;
    }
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
