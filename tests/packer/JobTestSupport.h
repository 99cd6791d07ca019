#pragma once
// A small packer core and data-file writer for running whole packing jobs in tests: the core
// scans one sheet of input paths and packs with MaxRects; the writer paints the sheet as PNG
// and writes a text data file listing the frames and the smart-update marker.

#include "packer/AbortJob.h"
#include "packer/AlgorithmParameter.h"
#include "packer/AlgorithmRegistry.h"
#include "packer/Algorithm.h"
#include "packer/JobSettings.h"
#include "packer/LayoutTransfer.h"
#include "packer/PackerCore.h"
#include "packer/PackerJob.h"
#include "packer/PackerJobCore.h"
#include "packer/PackerJobWriter.h"
#include "packer/SpritePolygonCache.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "settings/AlgorithmSettings.h"
#include "settings/AutoSDSettings.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/SettingsBase.h"
#include "settings/SpriteSettings.h"
#include "sprites/PackedResult.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTimer>

namespace jobtest {

inline const QString TestFormat = QStringLiteral("job-test-format");

class TestPackerCore : public PackerJobCore
{
public:
    QStringList inputPaths;

    SpriteFileTreeModel *spriteModel() override { return &mModel; }
    SpritePolygonCache *spriteCache() override { return &mCache; }
    void updateSpriteTree(ILogListener *listener, IAbortCheck *abortCheck, bool forceRescan,
                          const QSharedPointer<SettingsBase> &) override
    {
        mModel.setSheetNames({QStringLiteral("sheet")});
        mModel.update(listener, abortCheck, forceRescan, inputPaths, QStringLiteral("sheet"));
    }
    void setSprites(const QList<QSharedPointer<Sprite>> &sprites) override { mSprites = sprites; }
    PackedResult pack(IAbortCheck *abortCheck, ILogListener *listener, const QSharedPointer<SettingsBase> &settings,
                      const QSharedPointer<VariationParameters> &variant, int rotationDirection) override
    {
        ++packCalls;
        AlgorithmParameter p;
        p.setSprites(mSprites);
        p.setTextureSize(variant->maxTextureSize());
        p.setMaxTextureSize(variant->maxTextureSize());
        p.setAlgoSettings(settings->algorithmSettings());
        p.setShapePadding(variant->shapePadding());
        p.setBorderPadding(variant->borderPadding());
        p.setAllowRotation(false);
        p.setRotationDirection(rotationDirection);
        const Algorithm *algorithm = findAlgorithm(AlgorithmRegistry::instance(), 2);
        PackedResult result = algorithm->pack(abortCheck, p, listener);
        result.setVariationParameters(variant);
        return result;
    }
    PackedResult scaleResult(const PackedResult &result1x, const QSharedPointer<VariationParameters> &variant) override
    {
        return createScaledResult(indexSpritesById(mSprites), result1x, variant);
    }
    void addNormalMapSheets(PackedResult &) override {}

    QList<QSharedPointer<Sprite>> sprites() const { return mSprites; }
    int packCalls = 0;

private:
    SpriteFileTreeModel mModel;
    SpritePolygonCache mCache;
    QList<QSharedPointer<Sprite>> mSprites;
};

struct WriterControl
{
    int exportCalls = 0;
    // Throws after the sheet is written, like a full disk while writing the data file.
    bool failAfterSheet = false;
};

class TestWriter : public PackerJobWriter
{
public:
    explicit TestWriter(WriterControl *control) : mControl(control) {}

    int rotationDirection() const override { return 0; }
    void setLogListener(ILogListener *) override {}
    QStringList findDataFiles(const QSharedPointer<SettingsBase> &s, int kind) const override
    {
        return existing(kind == 0 ? QString(s->dataFileName()) : QString());
    }
    QStringList findSheetFiles(const QSharedPointer<SettingsBase> &s, int kind) const override
    {
        return existing(kind == 0 ? QString(s->textureFileName()) : QString());
    }
    QStringList existingDataFiles(const QSharedPointer<SettingsBase> &s) const override { return findDataFiles(s, 0); }
    QStringList outputFiles(const QSharedPointer<SettingsBase> &s) const override { return findSheetFiles(s, 0); }
    QList<PlannedOutput> filesToWrite(const QSharedPointer<SettingsBase> &s, const QList<PackedResult> &) const override
    {
        PlannedOutput sheet;
        sheet.path = s->textureFileName();
        sheet.sheet = 0;
        PlannedOutput data;
        data.path = s->dataFileName();
        data.source = PlannedOutput::DataFile;
        data.fileType = QStringLiteral("data");
        data.mainDataFile = true;
        return {sheet, data};
    }
    void setSmartUpdateKey(const QString &key) override { mKey = key; }
    void exportResult(const QSharedPointer<SettingsBase> &s, const QList<PackedResult> &results,
                      const IAbortCheck *abortCheck) override
    {
        ++mControl->exportCalls;
        if (abortCheck->abortState() != 0)
            return;
        const PackedResult &result = results.first();
        const PackedTexture texture = result.textures().first();
        QImage sheet(texture.size(), QImage::Format_ARGB32);
        sheet.fill(0);
        QString data;
        {
            QPainter painter(&sheet);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const PackedSprite &p : texture.allSprites()) {
                if (!p.isAlias())
                    painter.drawImage(p.x(), p.y(), p.sprite()->image());
                data += QStringLiteral("%1 %2 %3 %4 %5\n")
                            .arg(p.fullName())
                            .arg(p.x())
                            .arg(p.y())
                            .arg(p.sprite()->image().width())
                            .arg(p.sprite()->image().height());
            }
        }
        // Through the one whole-file write, as the real writers do, so a publish stages it.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(sheet))
            throw Error(QStringLiteral("Cannot write sheet"), s->textureFileName());
        FileTools::writeFileAtomically(s->textureFileName(), png);
        if (mControl->failAfterSheet)
            throw Error(QStringLiteral("Disk full"), s->dataFileName());
        data += QStringLiteral("smartupdate %1\n").arg(mKey);
        FileTools::writeFile(s->dataFileName(), data.toUtf8(), false);
    }

private:
    static QStringList existing(const QString &path)
    {
        if (!path.isEmpty() && QFileInfo::exists(path))
            return {QFileInfo(path).absoluteFilePath()};
        return {};
    }

    WriterControl *mControl;
    QString mKey;
};

inline WriterControl &writerControl()
{
    static WriterControl control;
    return control;
}

inline void installTestWriter()
{
    PackerJobWriter::setFactory([](const QString &format) -> QSharedPointer<PackerJobWriter> {
        if (format == TestFormat)
            return QSharedPointer<TestWriter>::create(&writerControl());
        return {};
    });
}

inline QSharedPointer<SettingsBase> settingsFor(const QString &outDir, const QString &projectFile = QString())
{
    auto settings = QSharedPointer<SettingsBase>::create();
    settings->setDataFormat(TestFormat);
    settings->setDataFileName(outDir + QStringLiteral("/out.txt"));
    settings->setTextureFileName(outDir + QStringLiteral("/out.png"));
    settings->setMaxTextureSize(QSize(256, 256));
    auto variant = QSharedPointer<AutoSDSettings>::create();
    settings->autoSDSettings()->append(variant);
    JobSettings::setProjectFileName(*settings, projectFile);
    return settings;
}

struct JobRun
{
    QStringList activities;
    QStringList errors;
    QStringList warnings;
    QList<PackedResult> results;
    int modelUpdates = 0;
    int doneCount = 0;

    bool hasActivity(const QString &text) const { return activities.contains(text); }
};

// Runs one job to its end; the listener side continues it after loading.
inline JobRun runJob(TestPackerCore &core, const QSharedPointer<SettingsBase> &settings, int mode,
                     IAbortCheck *abortCheck = nullptr, int requestedVariant = 0,
                     const std::function<void(PackerJob &)> &onModelUpdated = {})
{
    AbortJob ownAbort;
    IAbortCheck *check = abortCheck ? abortCheck : &ownAbort;
    JobRun run;
    PackerJob job(check, requestedVariant, mode, settings, true);
    QEventLoop loop;
    QObject::connect(&job, &PackerJob::activity, [&](int, const QString &m) { run.activities.append(m); });
    QObject::connect(&job, &PackerJob::error, [&](const QString &m) { run.errors.append(m); });
    QObject::connect(&job, &PackerJob::warning, [&](const QString &m) { run.warnings.append(m); });
    QObject::connect(&job, &PackerJob::newResultAvailable, [&](PackedResult r) { run.results.append(r); });
    QObject::connect(&job, &PackerJob::modelUpdated, [&](SpriteFileTreeModel *, int) {
        ++run.modelUpdates;
        if (onModelUpdated)
            onModelUpdated(job);
        job.continueAfterLoading();
    });
    QObject::connect(&job, &PackerJob::done, [&]() {
        ++run.doneCount;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    job.start(&core);
    loop.exec();
    if (mode != PackerJob::Preview)
        run.results = job.results();
    return run;
}

// An ARGB sprite of one colour with a transparent border of one pixel.
inline QImage framedSprite(int w, int h, QRgb colour)
{
    QImage image(w + 2, h + 2, QImage::Format_ARGB32);
    image.fill(0);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x)
            image.setPixel(x, y, colour);
    return image;
}

} // namespace jobtest
