#pragma once
// Decides which image nodes of one sheet are normal maps and pairs each with its texture:
// by name key plus suffix, same size, the same folder first and then the folder that shares
// the most of its path. Unpaired normal maps get a warning, and so does a detected normal map
// whose name splits into two textures' names equally well, and a normal map that lies as near
// to two textures of its name in other folders.

#include "qrv_tools/core/StdHash.h"
#include "sprites/SpriteTreeVisitor.h"

#include <QString>
#include <QStringList>

#include <unordered_map>
#include <unordered_set>
#include <vector>

class SpriteImageNode;

// The project's normal-map settings.
class SettingsBase;

struct NormalMapOptions
{
    static NormalMapOptions fromSettings(const SettingsBase &settings);

    bool packNormalMaps = false;
    bool autodetectNormalMaps = false;
    QString normalMapFilter;
    QString normalMapSuffix;
};

class AttachNormalMapsVisitor : public SpriteTreeVisitor
{
public:
    enum Pass { Reset = 0, Classify = 1, PairSameFolder = 2, PairAnyFolder = 3, Report = 4 };

    explicit AttachNormalMapsVisitor(const NormalMapOptions &options);
    ~AttachNormalMapsVisitor() override;

    // Runs every pass over one sheet node.
    void attach(SpriteTreeNode *sheet);
    void visitImage(SpriteImageNode *node) override;

    // Longest common suffix (prefix), never longer than one character less than the first
    // string; null for an empty list or a first string of at most one character.
    static QString commonSuffix(const QStringList &strings);
    static QString commonPrefix(const QStringList &strings);

private:
    // One way to read a detected normal map's key as a texture's key followed by a suffix.
    struct Reading
    {
        QString texture;
        QString suffix;
        // Words of the suffix: "_n" and "Normal" have one, "_open_n" two; 0 where the split falls
        // inside a word.
        int words = 0;
    };

    static QString normalMapKey(const SpriteImageNode *node);
    void classify(SpriteImageNode *node);
    // The readings of every detected normal-map key that starts with a texture's key: those that
    // split it at a word boundary where it has any, all of them otherwise.
    void findReadings();
    // The texts after a texture's key that pair the most textures with normal maps by name, all
    // of them when several pair as many: longest first, then in sort order. Only the empty text
    // when none pairs.
    std::vector<QString> detectSuffixes() const;
    // Gives each detected normal-map key to the texture key it extends by one of suffixes with the
    // fewest words, and notes the keys where two textures are left; a texture key claimed by
    // several keeps the one of the earliest suffix.
    void assignPartners(const std::vector<QString> &suffixes);
    void pairTexture(SpriteImageNode *texture, bool sameFolderOnly);
    // Whether a normal map paired outside its texture's folder sits as near to another texture
    // that looked for it there.
    bool fitsAnotherTextureAsWell(const SpriteImageNode *normalMap) const;
    SpriteImageNode *findBestNormalMap(const SpriteImageNode *texture,
                                       const std::vector<SpriteImageNode *> &candidates, bool sameFolderOnly) const;

    NormalMapOptions mOptions;
    int mPass = Reset;
    // The normal maps of every key, in the order met. A standard map: sprites are loaded on the
    // editor's worker thread, and Qt's hash grows inside functions that may not throw.
    std::unordered_map<QString, std::vector<SpriteImageNode *>, QtKeyHash> mNormalMaps;
    QStringList mTextureKeys;
    // With automatic detection: the readings of each normal-map key, the normal-map key each
    // texture key pairs with, and the normal-map keys that fit another texture as well.
    std::unordered_map<QString, std::vector<Reading>, QtKeyHash> mReadings;
    std::unordered_map<QString, QString, QtKeyHash> mPartnerKeys;
    std::unordered_set<QString, QtKeyHash> mAmbiguousKeys;
    // The textures that looked for a normal map outside their own folder, by the key they sought.
    std::unordered_map<QString, std::vector<SpriteImageNode *>, QtKeyHash> mAcrossFolders;
};
