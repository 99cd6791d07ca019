#include "packer/AlgorithmParameter.h"

#include "settings/AlgorithmSettings.h"
#include "sprites/Sprite.h"

struct AlgorithmParameterData : QSharedData
{
    QList<QSharedPointer<Sprite>> sprites;
    bool allowRotation = true;
    bool forceSquared = false;
    int sizeConstraints = 0;
    bool takeFirstFit = false;
    QSharedPointer<AlgorithmSettings> algoSettings;
    quint32 shapePadding = 0;
    quint32 borderPadding = 0;
    int baseFactor = 1;
    QSize textureSize;
    QSize maxTextureSize;
    QSize fixedTextureSize;
    int multiPack = 0;
    int rotationDirection = 0;
    int textureSizeFactor = 1;
    QSize compressionBlockSize;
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
bool AlgorithmParameter::powerOfTwo() const { return d->sizeConstraints == 0; }
bool AlgorithmParameter::takeFirstFit() const { return d->takeFirstFit; }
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
void AlgorithmParameter::setCompressionBlockSize(QSize size) { d->compressionBlockSize = size; }
