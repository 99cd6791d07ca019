/*
 * Joins the window to its project: builds a UiProjectController and a Global around its
 * presentation model, forwards the tree model's edit signals to the project controller, and runs
 * the publish, new, load, save and add-sprite commands with their error boxes. As a packer
 * listener it gets modelUpdated, newResultAvailable and variantProblems, and turns each packed
 * result into the sheet editor's status text and detail. mLastResult, mOtherVariantProblems and
 * mMaxTextureSizeTouched carry state from one callback to the next. setSheetEditor should come
 * before results arrive, since status and file browsing are skipped without an editor, and
 * shutdown sets mClosing so that late callbacks are dropped.
 */
#include "ui/MainWindowController.h"

#include "exporters/DataExporter.h"
#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterInfoSheetOnly.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/FileTypeInfo.h"
#include "exporters/GetUsedVariantsVisitor.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/shell/GApplication.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/online/Metrics.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "settings/AutoSDSettingsList.h"
#include "settings/Settings.h"
#include "settings/SettingsReaderWriter.h"
#include "sprites/PackedSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBranchNode.h"
#include "sprites/SpriteFileTreeModel.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"
#include "tracking/OnboardingTracker.h"
#include "tracking/PublishStatistics.h"
#include "ui/Global.h"
#include "ui/ImagePreviewWindow.h"
#include "ui/PresentationModel.h"
#include "ui/PublishDialog.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/StatusBar.h"
#include "ui/TreeModel.h"
#include "ui/ItemSelectionModel.h"
#include "ui/UiProjectController.h"

#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>

// mGlobal is built from mProjectController's presentation model, and members are set up in the
// order the class declares them, so mProjectController must be declared before mGlobal.
MainWindowController::MainWindowController(QWidget *mainWindow)
    : mProjectController(new UiProjectController(mainWindow)),
      mGlobal(new Global(mProjectController->presentationModel())), mMainWindow(mainWindow)
{
    mGlobal->addPackerListener(this);
    OnboardingTracker::attachPackerListener(mainWindow, mGlobal);
    mSettings = mProjectController->presentationModel()->settings();
    TreeModel *tree = mProjectController->presentationModel()->treeModel().data();
    UiProjectController *pc = mProjectController;
    // Each forward uses pc as its context object, so these connections end when the project
    // controller is deleted.
    connect(tree, &TreeModel::addFiles, pc, [pc](const QString &sheet, const QStringList &files) { pc->addFiles(sheet, files); });
    connect(tree, &TreeModel::addFilesToCurrentSheet, pc,
            [pc](const QStringList &files) { pc->addFilesToCurrentSheet(files); });
    connect(tree, &TreeModel::removeFiles, pc,
            [pc](const QString &sheet, const QStringList &files) { pc->removeFiles(sheet, files); });
    connect(tree, &TreeModel::addSheet, pc, [pc](const QString &name) { pc->addSheet(name); });
    connect(tree, &TreeModel::renameSheet, pc,
            [pc](const QString &oldName, const QString &newName) { pc->renameSheet(oldName, newName); });
    connect(tree, &TreeModel::removeSheet, pc, [pc](const QString &name) { pc->removeSheet(name); });
    // Any change whose origin is maxTextureSize marks the size as chosen; only newProject clears
    // the mark again.
    connect(mSettings.data(), &GSerializable::propertyChanged, this, [this](const QString &origin) {
        if (origin == QLatin1String("maxTextureSize"))
            mMaxTextureSizeTouched = true;
    });
}

MainWindowController::~MainWindowController()
{
    // The selection is emptied while the models still exist, and mGlobal goes before the project
    // controller whose presentation model it was built with.
    mProjectController->presentationModel()->selectionModel()->clear();
    delete mGlobal;
    mSettings.reset();
    delete mProjectController;
}

PresentationModel *MainWindowController::presentationModel() const
{
    return mProjectController->presentationModel();
}

void MainWindowController::setSheetEditor(SpriteSheetEditor *sheetEditor, StatusBar *statusBar)
{
    mSheetEditor = sheetEditor;
    // A null status bar is simply not registered; the sheet editor pointer is stored either way.
    if (statusBar)
        mGlobal->addPackerListener(statusBar);
}

void MainWindowController::shutdown()
{
    mClosing = true;
    mGlobal->shutdownGlobal();
}

QString MainWindowController::dataFormat() const
{
    return mSettings->dataFormat();
}

bool MainWindowController::isModified() const
{
    // No settings at all counts as unmodified.
    return mSettings && mSettings->isChanged();
}

void MainWindowController::simplePublish()
{
    publish(false);
}

void MainWindowController::forcePublish()
{
    publish(true);
}

void MainWindowController::publish(bool force)
{
    const QString format = mSettings->dataFormat();
    const DataExporterInfo *info = DataExporterRegistry::instance()->find(format);
    if (!info) {
        // A project can name a format whose exporter folder is gone; say which one.
        QMessageBox::warning(mMainWindow, tr("Error"),
                             tr("The data format '%1' is not available. Choose another data format.").arg(format),
                             QMessageBox::Ok);
        return;
    }
    // Only the first required file type that has no data file name is handled: the user is asked
    // to browse for it, and publishing stops if the name is still empty afterwards. Later missing
    // types are not asked for in the same call.
    for (const FileTypeInfo *kind : info->fileTypes()) {
        if (kind->isOptional() || !mSettings->dataFileNameOfType(kind->name()).isEmpty())
            continue;
        if (mSheetEditor)
            mSheetEditor->browseDataFile(kind->name());
        if (mSettings->dataFileNameOfType(kind->name()).isEmpty())
            return;
        break;
    }
    // A texture name is needed only when the exporter does not derive one, and a default texture
    // name also counts as set.
    if (!info->hasImplicitTextureFileName() && mSettings->textureFileName().isEmpty()
        && mSettings->defaultTextureFileName().isEmpty()) {
        if (mSheetEditor)
            mSheetEditor->browseTextureFile();
        if (mSettings->textureFileName().isEmpty())
            return;
    }

    // A QPointer, so the catch block sees null instead of a dangling pointer if the dialog was
    // never made or is already gone.
    QPointer<PublishDialog> dialog;
    try {
        settingsSummary(pendingPublishReport(), *mSettings, mMainWindow ? mMainWindow->screen() : nullptr,
                        mSheetEditor && mSheetEditor->isSimpleSettingsShown());
        dialog = new PublishDialog(mMainWindow);
        const QSharedPointer<DataExporter> exporter = info->createExporter();
        if (!exporter)
            throw Error(tr("The data format '%1' cannot write data files.").arg(format));
        const QSharedPointer<Settings> settings = mSettings;
        const PackedResult lastResult = mLastResult;
        // The provider keeps its own copies of the exporter, the settings pointer and the result
        // current at publish time, so later packs do not change the file list this dialog reports.
        dialog->setOutputFilesProvider([exporter, settings, lastResult] {
            return exporter->outputFiles(settings, {lastResult});
        });
        dialog->show();
        // The dialog is shown before the job starts and only then gets the job to abort; a throw
        // at any step before setAbortJob lands in the catch.
        const PackerJobProxyPtr proxy = mGlobal->publish(dialog.data(), force);
        OnboardingTracker::trackPublish(mMainWindow, proxy.data());
        dialog->setAbortJob(proxy);
    } catch (const Error &error) {
        // A dialog without a job would wait for ever.
        if (dialog) {
            dialog->hide();
            dialog->deleteLater();
        }
        QMessageBox::warning(mMainWindow, tr("Error"), error.fullMessage(), QMessageBox::Ok);
    }
    // Reached after a successful start and after a caught error, but not after the early returns
    // above.
    GlobalSettings().setLastExporter(format);
}

void MainWindowController::newProject()
{
    const QString last = GlobalSettings().lastExporter(QStringLiteral("spritesheet-only"));
    QString id;
    // A remembered exporter that is no longer registered falls back to the sheet-only format, and
    // the id actually used is what gets stored as the last exporter.
    if (const DataExporterInfo *info = DataExporterRegistry::instance()->find(last))
        id = info->id();
    else
        id = DataExporterInfoSheetOnly().id();
    SettingsReaderWriter::staticNew(mSettings, id);
    // A fresh project has no chosen maximum texture size yet, so deferredResultCheck may still
    // raise it to 4096x4096.
    mMaxTextureSizeTouched = false;
    mGlobal->setRepackEnabled(true);
    GlobalSettings().setLastExporter(id);
    Metrics::trackProperty(QStringLiteral("last data format"), id);
}

bool MainWindowController::loadProject(const QString &path)
{
    // Repacking stays off while the file is read and adopted, and is switched back on on both the
    // success and the error path.
    mGlobal->setRepackEnabled(false);
    try {
        QString warnings;
        const QSharedPointer<Settings> loaded = SettingsReaderWriter::read(path, warnings);
        // Runs before adopt, so the tree is synced against the per-sprite records of the settings
        // still held.
        forgetShownProject();
        SettingsReaderWriter::adopt(mSettings, *loaded);
        // Marks a loaded project's maximum texture size as chosen, so fitsDefaultMaxTextureSize is
        // told not to treat it as the default.
        mMaxTextureSizeTouched = true;
        mGlobal->setRepackEnabled(true);
        mGlobal->forgetInputFiles();
        mGlobal->rescanFilesAndRepackIfChanged();
        // Warnings from reading are shown only after the rescan and repack have been started, as
        // rich text in a fixed-size dialog.
        if (!warnings.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Mosaicry"), warnings, QMessageBox::Ok, mMainWindow,
                            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
            box.setTextFormat(Qt::RichText);
            box.exec();
        }
    } catch (const Error &error) {
        QMessageBox::warning(mMainWindow, QStringLiteral("Mosaicry"), error.fullMessage(), QMessageBox::Ok);
        mGlobal->setRepackEnabled(true);
        return false;
    }
    Metrics::trackProperty(QStringLiteral("last data format"), mSettings->dataFormat());
    return true;
}

void MainWindowController::forgetShownProject()
{
    // The views hold the sprites shown and the per-sprite records they were made with; taking
    // a file over drops every record the file does not hold. Emptied here, the tree fills again
    // from the first pack of the file, as in a window that never held a project.
    presentationModel()->selectionModel()->clear();
    // An empty file tree model, so the sync leaves the tree with no sprites.
    SpriteFileTreeModel none;
    presentationModel()->treeModel()->syncSpriteList(&none, mSettings->individualSpriteSettings().data());
    // A default result, so variantProblems sees no shown variant until the next pack.
    mLastResult = PackedResult();
}

bool MainWindowController::saveProject(const QString &path)
{
    try {
        SettingsReaderWriter::save(path, mSettings);
    } catch (const Error &error) {
        QMessageBox::warning(mMainWindow, QStringLiteral("Mosaicry"), error.fullMessage(), QMessageBox::Ok);
        return false;
    }
    return true;
}

void MainWindowController::saveDefaults()
{
    // Saved only when the answer is Yes; any other answer leaves the stored defaults alone.
    if (showQuestionMessage(tr("Save current settings as defaults?"),
                            tr("Any new project will start with these values.<br><br>You can restore the built-in "
                               "defaults using <i>Reset sprite sheet default settings</i> in the Preferences."))
        == QMessageBox::Yes)
        SettingsReaderWriter::saveDefaultSettings(mSettings);
}

void MainWindowController::addSprites()
{
    QStringList patterns;
    QStringList filters;
    // One file dialog filter per format, plus a first entry matching all of them; with png and jpg
    // this gives "All formats (*.png *.jpg);;desc (*.jpg);;desc (*.png)", sorted by key as QMap
    // iterates.
    const QMap<QString, QString> formats = QtUniversalImageLoader::ImageLoader::instance()->formatDescriptions(true);
    for (auto it = formats.constBegin(); it != formats.constEnd(); ++it) {
        patterns << QStringLiteral("*.%1").arg(it.key());
        filters << QStringLiteral("%1 (*.%2)").arg(it.value(), it.key());
    }
    //: File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg
    filters.prepend(tr("All formats (%1)").arg(patterns.join(QLatin1Char(' '))));
    const QStringList files =
        GFileDialog::getOpenFileNames(mMainWindow, tr("Select one or more files to open"),
                                      GlobalSettings().lastSpritesFolder(), filters.join(QStringLiteral(";;")), nullptr, {});
    // A cancelled dialog returns an empty list and nothing is added.
    if (files.isEmpty())
        return;
    try {
        mProjectController->addFilesToCurrentSheet(files);
        OnboardingTracker::recordSpritesAdded(mMainWindow, int(files.size()));
    } catch (const Error &error) {
        QMessageBox::warning(mMainWindow, tr("Error"), error.fullMessage(), QMessageBox::Ok);
    }
}

void MainWindowController::addSmartFolder()
{
    const QString folder = GFileDialog::getExistingDirectory(mMainWindow, tr("Open Sprites Folder"),
                                                             GlobalSettings().lastSpritesFolder(),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    try {
        // The folder goes in as the only entry of the file list given to the current sheet.
        mProjectController->addFilesToCurrentSheet({folder});
        OnboardingTracker::recordSpriteFolderAdded(mMainWindow);
    } catch (const Error &error) {
        QMessageBox::warning(mMainWindow, tr("Error"), error.fullMessage(), QMessageBox::Ok);
    }
}

void MainWindowController::imageViewer()
{
    // Does nothing when the running application is not a GApplication; the viewer window is opened
    // by its class name.
    if (auto *app = qobject_cast<GApplication *>(QCoreApplication::instance()))
        app->openDocumentOfWindowClass(QString::fromLatin1(ImagePreviewWindow::staticMetaObject.className()));
}

void MainWindowController::modelUpdated(SpriteFileTreeModel *model, int numVariants)
{
    // A model built for a different number of variants than the settings now list is ignored, as
    // is any model that arrives after shutdown.
    if (mClosing || numVariants != mSettings->autoSDSettings()->size())
        return;
    model->updateIndividualSpriteSettings(*mSettings);
    presentationModel()->treeModel()->syncSpriteList(model, mSettings->individualSpriteSettings().data());
    // The visitor walks the whole sprite tree to find which variants are in use, and the sheet
    // editor's variant tabs are updated from that.
    GetUsedVariantsVisitor visitor(numVariants);
    model->root()->accept(visitor);
    if (mSheetEditor)
        mSheetEditor->updateVariantTabs(visitor.usedVariants(), *mSettings->autoSDSettings());
}

void MainWindowController::newResultAvailable(PackedResult result)
{
    // Stored first, since variantProblems and forgetShownProject rely on mLastResult matching the
    // result on show.
    mLastResult = result;
    mProjectController->setLastSheetCount(int(result.textures().size()));
    textureUpdated(result);
    presentationModel()->treeModel()->checkPackedResult(result);
    if (mSheetEditor)
        mSheetEditor->updateFromResult(result);
}

QList<double> MainWindowController::bitsPerPixel() const
{
    using F = SettingsBaseEnums;
    // Returns the estimated bits per pixel for the output format, as a list; an empty list makes
    // the size summary show sizes without memory. For ASTC each 128-bit block covers the block's
    // pixels, e.g. 5x4 gives 128 / 20 = 6.4.
    switch (int(mSettings->outputFormat())) {
    case F::RGBA8888:
    case F::BGRA8888:
        return {32};
    case F::RGB888:
    case F::RGBA5555:
        return {24};
    case F::RGBA4444:
    case F::RGBA5551:
    case F::RGB565:
    case F::ALPHA_INTENSITY:
        return {16};
    case F::ETC2_RGBA:
    case F::DXT5:
    case F::ASTC_4x4:
    case F::ALPHA:
        return {8};
    case F::ASTC_5x4:
        return {6.4};
    case F::ASTC_5x5:
        return {5.12};
    case F::ASTC_6x5:
        return {4.27};
    case F::PVRTCI_4BPP_RGBA:
    case F::PVRTCI_4BPP_RGB:
    case F::PVRTCII_4BPP:
    case F::ETC1_RGB:
    case F::ETC1_A:
    case F::ETC2_RGB:
    case F::DXT1:
        return {4};
    case F::ASTC_6x6:
        return {3.56};
    case F::ASTC_8x5:
        return {3.2};
    case F::ASTC_8x6:
        return {2.67};
    case F::ASTC_10x5:
        return {2.56};
    case F::ASTC_10x6:
        return {2.13};
    case F::PVRTCI_2BPP_RGBA:
    case F::PVRTCI_2BPP_RGB:
    case F::PVRTCII_2BPP:
    case F::ASTC_8x8:
        return {2};
    case F::ASTC_10x8:
        return {1.6};
    case F::ASTC_10x10:
        return {1.28};
    case F::ASTC_12x10:
        return {1.07};
    case F::ASTC_12x12:
        return {0.89};
    // Basis formats get no estimate, so only the sheet sizes are shown.
    case F::BASISU_ETC1S:
    case F::BASISU_UASTC:
        return {};
    default:
        break;
    }
    // Every preview result asks again: one log line instead of a box per result.
    if (!mUnknownPixelFormatLogged) {
        // The method is const, so the once-only flag is set through const_cast; each later call
        // returns the empty list silently.
        const_cast<MainWindowController *>(this)->mUnknownPixelFormatLogged = true;
        qrvWarning() << "Unknown pixel format" << int(mSettings->outputFormat());
    }
    return {};
}

namespace {

// Estimates a sheet's memory and formats it as whole kilobytes up to 16384 kB, otherwise as whole
// megabytes. For example, 2048x2048 at 32 bits is 16777216 bytes, which gives "16384kB", while
// 4096x4096 at 32 bits gives 67108864 bytes, which is "64MB".
QString sheetMemoryEstimate(const QSize &size, double bits)
{
    const qint64 bytes = qint64(std::llround(double(size.width()) * double(size.height()) * bits / 8.0));
    if (bytes / 1024 <= 16384)
        return QStringLiteral("%1%2").arg(bytes / 1024).arg(QStringLiteral("kB"));
    return QStringLiteral("%1%2").arg(bytes / 1048576).arg(QStringLiteral("MB"));
}

} // namespace

// Joins one entry per sheet, each opening with a blank: " WxH " without estimates, or " WxH (RAM:
// a/b) \n" with one estimate per bits value. The chop drops the final newline or blank, so one
// 512x512 sheet at 32 bits becomes " 512x512 (RAM: 1024kB) ".
QString sheetSizeSummary(const PackedResult &result, const QList<double> &bitsPerPixel)
{
    QString text;
    for (const PackedTexture &texture : result.textures()) {
        const QSize size = texture.size();
        if (bitsPerPixel.isEmpty()) {
            text += QStringLiteral(" %1x%2 ").arg(size.width()).arg(size.height());
            continue;
        }
        QStringList estimates;
        for (double bits : bitsPerPixel)
            estimates << sheetMemoryEstimate(size, bits);
        text += QStringLiteral(" %1x%2 (").arg(size.width()).arg(size.height())
                //: Status bar: the sheet's estimated memory use follows
                + QCoreApplication::translate("MainWindowController", "RAM: ") + estimates.join(QLatin1Char('/'))
                + QStringLiteral(") \n");
    }
    text.chop(1);
    return text;
}

// Returns an empty string when every sprite fitted; otherwise it returns HTML paragraphs for the
// report detail.
QString notFittingSpritesReport(const PackedResult &result)
{
    const auto text = [](const char *source) { return QCoreApplication::translate("MainWindowController", source); };
    QString report;
    const QList<PackedSprite> sprites = result.nonFittingSprites();
    if (sprites.isEmpty())
        return report;
    const QSharedPointer<VariationParameters> parameters = result.variationParameters();
    // Without variation parameters the texture size is empty and extrude and both paddings count
    // as zero.
    const QSize maxSize = parameters ? parameters->maxTextureSize() : QSize();
    const int extrude = parameters ? parameters->extrude() : 0;
    const int borderPadding = parameters ? parameters->borderPadding() : 0;
    const int shapePadding = parameters ? parameters->shapePadding() : 0;
    bool lackOfSpace = false;
    for (const PackedSprite &packed : sprites) {
        const QSharedPointer<Sprite> sprite = packed.sprite();
        const QSize imageSize = sprite ? sprite->image().size() : QSize();
        // Each sprite too large for the texture even alone gets its own line, and the size shown
        // excludes the extrude on both sides: an image of 104x54 with extrude 2 is reported as
        // 100x50. Any other non-fitting sprite only sets lackOfSpace, which adds one shared list
        // of advice.
        if (spriteTooBigForTexture(imageSize, maxSize, borderPadding)) {
            const QString name = sprite && sprite->source() ? sprite->source()->fullName() : QString();
            //: %7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels
            report += text(QT_TRANSLATE_NOOP("MainWindowController",
                                             "<p style='white-space:pre'>Sprite %7 of size %1x%2 can't fit in texture "
                                             "%3x%4 using extrude %5 and border padding %6.</p>"))
                          .arg(imageSize.width() - 2 * extrude)
                          .arg(imageSize.height() - 2 * extrude)
                          .arg(maxSize.width())
                          .arg(maxSize.height())
                          .arg(extrude)
                          .arg(borderPadding)
                          .arg(name.toHtmlEscaped());
        } else {
            lackOfSpace = true;
        }
    }
    if (lackOfSpace) {
        report += text(
            QT_TRANSLATE_NOOP("MainWindowController",
                              "<p style='white-space:pre'>Not all sprites could be packed into the texture:</p>"));
        report += QStringLiteral("<ul>");
        report += text(QT_TRANSLATE_NOOP("MainWindowController", "<li>increase texture size</li>"));
        report += text(QT_TRANSLATE_NOOP("MainWindowController", "<li>reduce number of sprites</li>"));
        report += text(QT_TRANSLATE_NOOP("MainWindowController", "<li>enable multipack</li>"));
        // Advice to shrink a padding or the extrude is given only when that value is above zero,
        // and shows its current value.
        if (borderPadding > 0)
            report += text(QT_TRANSLATE_NOOP("MainWindowController", "<li>decrease border padding, currently %1</li>"))
                          .arg(borderPadding);
        if (shapePadding > 0)
            report += text(QT_TRANSLATE_NOOP("MainWindowController", "<li>decrease shape padding, currently %1</li>"))
                          .arg(shapePadding);
        if (extrude > 0)
            report += text(QT_TRANSLATE_NOOP("MainWindowController", "<li>decrease extrude, currently %1</li>"))
                          .arg(extrude);
        report += QStringLiteral("</ul>");
    }
    return report;
}

void MainWindowController::variantProblems(const QStringList &problems)
{
    // problems holds one entry per variant, by index. The loop stops at the shorter of the two
    // lists, and the entry of the variant whose result is shown is skipped, because that result
    // already reports it.
    if (mClosing || !mSheetEditor)
        return;
    mSheetEditor->markVariantProblems(problems);
    const QSharedPointer<VariationParameters> shown = mLastResult.variationParameters();
    const int shownIndex = shown ? shown->variantIndex() : -1;
    const auto &variants = *mSettings->autoSDSettings();
    mOtherVariantProblems.clear();
    for (int i = 0; i < problems.size() && i < variants.size(); ++i) {
        if (i != shownIndex && !problems.at(i).isEmpty())
            //: %1 is the name of a scaling variant, %2 its problems
            mOtherVariantProblems << tr("Variant %1: %2")
                                         .arg(SpriteSheetEditor::variantLabel(*variants.at(i)), problems.at(i));
    }
    // The status is redrawn from the last result only when some other variant has a problem.
    if (!mOtherVariantProblems.isEmpty())
        showResultStatus(mLastResult);
}

void MainWindowController::showResultStatus(const PackedResult &result)
{
    if (!mSheetEditor)
        return;
    // The kind goes from Plain to Failure when there are load errors or non-fitting sprites;
    // otherwise it becomes Ok with a sheet summary. Warning is used only when other variants have
    // problems and nothing has failed.
    enum { Plain, Ok, Warning, Failure } kind = Plain;
    QStringList texts;
    QString detail;
    const ImageLoadErrors loadErrors = result.loadErrors();
    if (!loadErrors.isEmpty()) {
        texts << tr("%n images could not be loaded", nullptr, int(loadErrors.size()));
        // Beside that text a plain reader's message would only say it again.
        const ImageLoadError &first = loadErrors.first();
        // The detail shows the file name for a plain reader error and the message otherwise, and
        // covers only the first of the errors.
        detail = QStringLiteral("<p style='white-space:pre'>%1</p>")
                     .arg((first.plain ? first.file : first.message).toHtmlEscaped());
        kind = Failure;
    }
    if (!result.nonFittingSprites().isEmpty()) {
        texts << tr("%n not fitting sprites", nullptr, int(result.nonFittingSprites().size()));
        detail += notFittingSpritesReport(result);
        kind = Failure;
    }
    if (kind == Plain && result.hasNoTextures()) {
        texts << tr("Empty texture");
    } else if (kind == Plain) {
        const QString summary = sheetSizeSummary(result, bitsPerPixel());
        const int count = int(result.textures().size());
        // One sheet puts its summary on the status line with no detail; several sheets show "N
        // sheets" and move the multi-line summary into the detail.
        texts << (count == 1 ? summary : tr("%n sheets", nullptr, count));
        detail = count == 1 ? QString() : summary;
        kind = Ok;
    }
    if (!mOtherVariantProblems.isEmpty()) {
        //: Status bar: added after the status of the scaling variant shown
        texts << tr("other variants have problems");
        QStringList lines;
        for (const QString &line : std::as_const(mOtherVariantProblems))
            lines << line.toHtmlEscaped();
        // A plain summary in the detail is wrapped in its own paragraph before the variant lines
        // are added, so HTML and plain text are not mixed; a detail that starts with '<' is
        // already HTML.
        if (!detail.isEmpty() && !detail.startsWith(QLatin1Char('<')))
            detail = QStringLiteral("<p style='white-space:pre'>%1</p>").arg(detail.toHtmlEscaped());
        detail += QStringLiteral("<p style='white-space:pre'>%1</p>").arg(lines.join(QStringLiteral("<br>")));
        if (kind != Failure)
            kind = Warning;
    }
    // The sheet summary keeps its blanks when alone, as it always read.
    if (texts.size() > 1)
        for (QString &part : texts)
            part = part.trimmed();
    // Parts are joined with commas, e.g. "2 images could not be loaded, 3 not fitting sprites".
    const QString text = texts.join(QStringLiteral(", "));
    switch (kind) {
    case Plain:
        mSheetEditor->showStatus(text);
        break;
    case Ok:
        mSheetEditor->showOkStatus(text, detail);
        break;
    case Warning:
        mSheetEditor->showWarningStatus(text, detail);
        break;
    case Failure:
        mSheetEditor->showErrorStatus(text, detail);
        break;
    }
}

void MainWindowController::textureUpdated(PackedResult result)
{
    // The other variants are checked again after each result.
    mOtherVariantProblems.clear();
    // When sprites did not fit but fitsDefaultMaxTextureSize accepts the required size and the
    // touched flag, no status is shown now. A copy of the result is checked again once control
    // returns to the event loop, and the call is dropped if the controller is deleted first.
    if (!result.nonFittingSprites().isEmpty()
        && fitsDefaultMaxTextureSize(mMaxTextureSizeTouched, result.requiredSize())) {
        const PackedResult kept = result;
        QTimer::singleShot(0, this, [this, kept] { deferredResultCheck(kept); });
        return;
    }
    showResultStatus(result);
}

void MainWindowController::deferredResultCheck(const PackedResult &result)
{
    // Shutdown may come between scheduling and running this check.
    if (mClosing)
        return;
    if (fitsDefaultMaxTextureSize(mMaxTextureSizeTouched, result.requiredSize())) {
        // Raises the maximum texture size and shows no status for this result.
        mSettings->setMaxTextureSize(QSize(4096, 4096));
        return;
    }
    showResultStatus(result);
}
