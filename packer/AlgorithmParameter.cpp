#include "packer/AlgorithmParameter.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/core/LogFormatting.h"
#include "qrv_tools/core/WorkerPool.h"
#include "settings/AlgorithmSettings.h"
#include "settings/SettingsBase.h"
#include "settings/TextureFormatQueries.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"
#include "sprites/VariationParameters.h"

// Every field has a value, also those the packer core always assigns before use: a record
// that reaches an algorithm half-built must not read indeterminate memory.
struct AlgorithmParameterData : QSharedData
{
    QList<QSharedPointer<Sprite>> sprites;
    bool allowRotation = true;
    bool forceSquared = false;
    int sizeConstraints = AlgorithmSettingsEnums::POT;
    bool takeFirstFit = false;
    bool completeOnly = false;
    QSharedPointer<AlgorithmSettings> algoSettings;
    quint32 shapePadding = 0;
    quint32 borderPadding = 0;
    int baseFactor = 1;
    QSize textureSize;
    QSize maxTextureSize;
    QSize fixedTextureSize;
    int multiPack = SettingsBaseEnums::MultiPackOff;
    int rotationDirection = 0;
    int textureSizeFactor = 1;
    int polygonGridSize = 1;
    QSize compressionBlockSize;
    WorkerPool *workerPool = nullptr;
};

AlgorithmParameter::AlgorithmParameter()
    : d(new AlgorithmParameterData)
{
}

AlgorithmParameter::AlgorithmParameter(const AlgorithmParameter &other) = default;
AlgorithmParameter &AlgorithmParameter::operator=(const AlgorithmParameter &other) = default;
AlgorithmParameter::~AlgorithmParameter() = default;

QList<QSharedPointer<Sprite>> AlgorithmParameter::sprites() const { return d->sprites; }
bool AlgorithmParameter::allowRotation() const { return d->allowRotation; }
bool AlgorithmParameter::forceSquared() const { return d->forceSquared; }
int AlgorithmParameter::sizeConstraints() const { return d->sizeConstraints; }
bool AlgorithmParameter::powerOfTwo() const { return d->sizeConstraints == AlgorithmSettingsEnums::POT; }
bool AlgorithmParameter::takeFirstFit() const { return d->takeFirstFit; }
bool AlgorithmParameter::completeOnly() const { return d->completeOnly; }
QSharedPointer<AlgorithmSettings> AlgorithmParameter::algoSettings() const { return d->algoSettings; }
int AlgorithmParameter::algorithm() const { return d->algoSettings ? int(d->algoSettings->algorithm()) : -1; }
int AlgorithmParameter::shapePadding() const { return int(d->shapePadding); }
int AlgorithmParameter::borderPadding() const { return int(d->borderPadding); }
int AlgorithmParameter::baseFactor() const { return d->baseFactor; }
QSize AlgorithmParameter::textureSize() const { return d->textureSize; }
QSize AlgorithmParameter::maxTextureSize() const { return d->maxTextureSize; }
QSize AlgorithmParameter::fixedTextureSize() const { return d->fixedTextureSize; }
int AlgorithmParameter::multiPack() const { return d->multiPack; }
int AlgorithmParameter::rotationDirection() const { return d->rotationDirection; }
int AlgorithmParameter::textureSizeFactor() const { return d->textureSizeFactor; }
int AlgorithmParameter::polygonGridSize() const { return d->polygonGridSize; }
QSize AlgorithmParameter::compressionBlockSize() const { return d->compressionBlockSize; }

// Values are taken before detaching, so a reference into this record is safe to pass.
void AlgorithmParameter::setSprites(const QList<QSharedPointer<Sprite>> &sprites)
{
    const QList<QSharedPointer<Sprite>> copy = sprites;
    d->sprites = copy;
}
void AlgorithmParameter::setTextureSize(QSize size) { d->textureSize = size; }
void AlgorithmParameter::setMultiPack(int mode) { d->multiPack = mode; }
void AlgorithmParameter::setTakeFirstFit(bool takeFirstFit) { d->takeFirstFit = takeFirstFit; }
void AlgorithmParameter::setCompleteOnly(bool completeOnly) { d->completeOnly = completeOnly; }
void AlgorithmParameter::setAllowRotation(bool allow) { d->allowRotation = allow; }
void AlgorithmParameter::setForceSquared(bool forceSquared) { d->forceSquared = forceSquared; }
void AlgorithmParameter::setSizeConstraints(int constraints) { d->sizeConstraints = constraints; }
void AlgorithmParameter::setAlgoSettings(const QSharedPointer<AlgorithmSettings> &settings)
{
    const QSharedPointer<AlgorithmSettings> copy = settings;
    d->algoSettings = copy;
}
void AlgorithmParameter::setShapePadding(int padding) { d->shapePadding = quint32(padding); }
void AlgorithmParameter::setBorderPadding(int padding) { d->borderPadding = quint32(padding); }
void AlgorithmParameter::setBaseFactor(int factor) { d->baseFactor = factor; }
void AlgorithmParameter::setMaxTextureSize(QSize size) { d->maxTextureSize = size; }
void AlgorithmParameter::setFixedTextureSize(QSize size) { d->fixedTextureSize = size; }
void AlgorithmParameter::setRotationDirection(int direction) { d->rotationDirection = direction; }
void AlgorithmParameter::setTextureSizeFactor(int factor) { d->textureSizeFactor = factor; }
void AlgorithmParameter::setPolygonGridSize(int gridSize) { d->polygonGridSize = gridSize; }
void AlgorithmParameter::setCompressionBlockSize(QSize size) { d->compressionBlockSize = size; }

WorkerPool *AlgorithmParameter::workerPool() const
{
    return d->workerPool ? d->workerPool : WorkerPool::global();
}

void AlgorithmParameter::setWorkerPool(WorkerPool *pool) { d->workerPool = pool; }

AlgorithmParameter createAlgorithmParameter(const QSharedPointer<SettingsBase> &settings,
                                            QSharedPointer<VariationParameters> variation,
                                            const QList<QSharedPointer<Sprite>> &sprites, int rotationDirection)
{
    AlgorithmParameter parameter;
    parameter.setMaxTextureSize(variation->maxTextureSize());
    parameter.setFixedTextureSize(variation->fixedTextureSize());
    parameter.setBorderPadding(variation->borderPadding());
    parameter.setShapePadding(variation->shapePadding());
    parameter.setBaseFactor(variation->baseFactor());

    const QSharedPointer<AlgorithmSettings> algo = settings->algorithmSettings();
    parameter.setAllowRotation(settings->allowRotation() && algo->algorithm() == AlgorithmSettingsEnums::MaxRects);
    parameter.setMultiPack(int(settings->multiPackMode()));
    parameter.setAlgoSettings(algo);

    const DataExporterInfo *info = DataExporterRegistry::instance()->find(settings->dataFormat());
    parameter.setTextureSizeFactor(info ? info->textureSizeFactor() : 1);
    parameter.setRotationDirection(rotationDirection);

    const SettingsBaseEnums::OutputFormat format = settings->outputFormat();
    const QSize block = textureFormatBlockSize(format);
    parameter.setCompressionBlockSize(block);
    const AlgorithmSettingsEnums::SizeConstraints wanted = algo->sizeConstraints();
    int constraints = wanted;
    if (isPvrtcOutputFormat(format))
        constraints = AlgorithmSettingsEnums::POT;
    else if (wanted == AlgorithmSettingsEnums::WordAligned && !is16BitOutputFormat(format))
        constraints = AlgorithmSettingsEnums::AnySize;
    else if (wanted == AlgorithmSettingsEnums::CompressionBlocksize && block == QSize(1, 1))
        constraints = AlgorithmSettingsEnums::AnySize;
    parameter.setSizeConstraints(constraints);

    parameter.setForceSquared(algo->forceSquared());
    parameter.setSprites(sprites);
    parameter.setTakeFirstFit(false);
    parameter.setPolygonGridSize(int(algo->polygon()->alignToGrid()));
    variation.reset();
    return parameter;
}

GLogStream operator<<(GLogStream stream, const AlgorithmParameter &parameter)
{
    if (!stream.isActive())
        return stream;
    stream.setSpacing(false);
    stream << "AlgorithmParameter = {";
    stream.addIndent(QStringLiteral("    "));
    stream.newLine();
    const QList<QSharedPointer<Sprite>> sprites = parameter.sprites();
    for (const QSharedPointer<Sprite> &sprite : sprites)
        stream << sprite->source()->fullName();
    stream.newLine() << "mAllowRotation=" << parameter.allowRotation();
    stream.newLine() << "mForceSquared=" << parameter.forceSquared();
    stream.newLine() << "mSizeConstraints=" << parameter.sizeConstraints();
    stream.newLine() << "mTakeFirstFit=" << parameter.takeFirstFit();
    stream.newLine() << "mAlgoSettings=";
    stream = stream << parameter.algoSettings();
    stream.newLine() << "mShapePadding=" << quint32(parameter.shapePadding());
    stream.newLine() << "mBorderPadding=" << quint32(parameter.borderPadding());
    stream.newLine() << "mBaseFactor=" << parameter.baseFactor();
    stream.newLine() << "mTextureSize=";
    stream = stream << parameter.textureSize();
    stream.newLine() << "mMaxTextureSize=";
    stream = stream << parameter.maxTextureSize();
    stream.newLine() << "mFixedTextureSize=";
    stream = stream << parameter.fixedTextureSize();
    stream.newLine() << "mMultiPack=" << parameter.multiPack();
    stream.newLine() << "mRotationDirection=" << parameter.rotationDirection();
    stream.newLine() << "mPolygonGridSize=" << parameter.polygonGridSize();
    stream.removeIndent(4);
    stream.newLine() << "}";
    stream.setSpacing(true).maybeSpace();
    return stream;
}
