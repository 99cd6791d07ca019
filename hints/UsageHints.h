#pragma once
// Hints published under "usage hints" after every packing result the editor shows: a more
// fitting data format for generic JSON and cocos2d-x projects, advice when sprites do not
// fit, and PNG-8 when a background estimate shows it more than 10 % smaller than PNG.

#include "qrv_tools/online/GHelpItemProvider.h"
#include "hints/ImageSizeEstimator.h"
#include "sprites/PackedResult.h"

#include <QSharedPointer>

class Settings;

// Hides both data-format refinement hints for good; the refinement dialog calls it after it
// has asked which framework is used.
void ignoreFrameworkRefinementHints();

class UsageHints : public GHelpItemProvider
{
    Q_OBJECT
public:
    explicit UsageHints(const QSharedPointer<Settings> &settings);
    ~UsageHints() override;

    void update(const PackedResult &result);
    // From the start of a PNG / PNG-8 size estimate until both sizes are in; update decides
    // at once whether one starts.
    bool isEstimating() const { return mPendingEstimates > 0; }

    // The text of the item that lists the images left out because they could not be read.
    static QString loadErrorText(const ImageLoadErrors &errors);

public slots:
    void newImageSizeAvailable(int format, qint64 bytes);

private:
    void addItem(const GHelpItem &item);
    void removeItem(const QString &id);
    void publish();
    void addSpritesTooBigHint(const PackedResult &result);
    void addPngQuantHint();

    QSharedPointer<Settings> mSettings;
    // At most one item per id, in the order the checks add them, so the list is stable.
    QList<GHelpItem> mItems;
    ImageSizeEstimator mEstimator;
    int mPendingEstimates = 0;
    qint64 mPngSize = 0;
    qint64 mPng8Size = 0;
    PackedResult mHeldResult;
    bool mRerunPending = false;
};
