#include "ui/SpriteSettingsPropertyAdapter.h"

#include "qrv_tools/properties/GProject.h"
#include "qrv_tools/properties/PropertyDescription.h"
#include "qrv_tools/properties/PropertyStruct.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const char *const adapterContext = "SpriteSettingsPropertyAdapter";

QString adapterText(const char *text)
{
    return QCoreApplication::translate(adapterContext, text);
}

struct PivotPresetPosition
{
    const char *name;
    const char *text;
    QPointF position;
};

const PivotPresetPosition pivotPresetPositions[] = {
    {"top_left", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Top left"), QPointF(0, 0)},
    {"top_center", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Top center"), QPointF(0.5, 0)},
    {"top_right", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Top right"), QPointF(1, 0)},
    {"center_left", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Center left"), QPointF(0, 0.5)},
    //: A pivot point position: the middle of the sprite (not a command)
    {"center", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Center"), QPointF(0.5, 0.5)},
    {"center_right", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Center right"), QPointF(1, 0.5)},
    {"bottom_left", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Bottom left"), QPointF(0, 1)},
    {"bottom_center", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Bottom center"), QPointF(0.5, 1)},
    {"bottom_right", QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Bottom right"), QPointF(1, 1)},
};

class SpriteScaleDescription : public PropertyDescriptionDouble
{
public:
    SpriteScaleDescription()
        // The lower limit is the single-precision 0.01, as stored projects have always had it.
        : PropertyDescriptionDouble(
              QStringLiteral("sprite_scale"),
              adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Sprite scale factor")),
              adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Sprite-specific scale factor")),
              double(0.01f), 10.0)
    {
        setDecimals(4);
    }
};

struct AdapterDescriptions
{
    AdapterDescriptions()
    {
        absolute = new PropertyDescriptionPointF(
            QStringLiteral("pivotpoint_abs"),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Absolute:")),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Pivot point in pixels")),
            QPointF(-99999, -99999), QPointF(99999, 99999), 2);
        normalized = new PropertyDescriptionPointF(
            QStringLiteral("pivotpoint_norm"),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Normalized:")),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Pivot point relative to sprite size")),
            QPointF(-99, -99), QPointF(99, 99), 5);
        preset = new PropertyDescriptionEnum(
            QStringLiteral("pivotpoint_predefined"),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Predefined:")),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Predefined pivot point positions")),
            PropertyEnumElement(adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Custom")),
                                QStringLiteral("custom")));
        for (const PivotPresetPosition &p : pivotPresetPositions)
            preset->addElement(adapterText(p.text), QString::fromLatin1(p.name));
        leftTop = new PropertyDescriptionPointF(
            QStringLiteral("borders_left_top"),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Left / Top:")),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Left + top border for 9-patch scaling")),
            QPointF(0, 0), QPointF(99999, 99999), 0);
        rightBottom = new PropertyDescriptionPointF(
            QStringLiteral("borders_right_bottom"),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Right / Bottom:")),
            adapterText(
                QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Right + bottom border for 9-patch scaling")),
            QPointF(0, 0), QPointF(99999, 99999), 0);
        scale = new SpriteScaleDescription;
        scale9 = new PropertyDescriptionBool(
            QStringLiteral("enable_borders"),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Enable 9-patch scaling")),
            adapterText(QT_TRANSLATE_NOOP("SpriteSettingsPropertyAdapter", "Enable 9-patch scaling")));
    }

    PropertyDescriptionPointF *absolute;
    PropertyDescriptionPointF *normalized;
    PropertyDescriptionEnum *preset;
    PropertyDescriptionPointF *leftTop;
    PropertyDescriptionPointF *rightBottom;
    PropertyDescriptionDouble *scale;
    PropertyDescriptionBool *scale9;
};

// Made on first use and kept for the process: every adapter and editor refers to them.
const AdapterDescriptions &adapterDescriptions()
{
    static const AdapterDescriptions *descriptions = new AdapterDescriptions;
    return *descriptions;
}

} // namespace

QList<PropertyDescription *> SpriteSettingsPropertyAdapter::pivotDescriptions()
{
    const AdapterDescriptions &d = adapterDescriptions();
    return {d.absolute, d.normalized, d.preset};
}

QList<PropertyDescription *> SpriteSettingsPropertyAdapter::bordersDescriptions()
{
    const AdapterDescriptions &d = adapterDescriptions();
    return {d.leftTop, d.rightBottom};
}

PropertyDescriptionDouble *SpriteSettingsPropertyAdapter::spriteScaleDescription()
{
    return adapterDescriptions().scale;
}

PropertyDescriptionBool *SpriteSettingsPropertyAdapter::scale9EnabledDescription()
{
    return adapterDescriptions().scale9;
}

double SpriteSettingsPropertyAdapter::roundTo(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    const double shifted = value * factor + (value < 0 ? -0.5 : 0.5);
    return double(qint64(shifted)) / factor;
}

SpriteSettingsPropertyAdapter::SpriteSettingsPropertyAdapter(GProject *project, IndividualSpriteSettingsPtr settings,
                                                             QSize spriteSize)
    : QObject(nullptr), mSettings(std::move(settings)), mSpriteSize(spriteSize)
{
    mPivotStruct = new PropertyStructDynamic(project, pivotDescriptions());
    mSpriteScale = new PropertyDouble(project, 0.0);
    mScale9Enabled = new PropertyBool(project, false);
    mBordersStruct = new PropertyStructDynamic(project, bordersDescriptions());
    try {
        mAbsolute = mPivotStruct->property<PropertyPointF>(QStringLiteral("pivotpoint_abs"));
        mNormalized = mPivotStruct->property<PropertyPointF>(QStringLiteral("pivotpoint_norm"));
        mPreset = mPivotStruct->property<PropertyEnum>(QStringLiteral("pivotpoint_predefined"));
        mLeftTop = mBordersStruct->property<PropertyPointF>(QStringLiteral("borders_left_top"));
        mRightBottom = mBordersStruct->property<PropertyPointF>(QStringLiteral("borders_right_bottom"));
    } catch (...) {
        delete mPivotStruct;
        delete mSpriteScale;
        delete mScale9Enabled;
        delete mBordersStruct;
        throw;
    }
    for (Property *p : {static_cast<Property *>(mPreset), static_cast<Property *>(mAbsolute),
                        static_cast<Property *>(mNormalized), static_cast<Property *>(mSpriteScale),
                        static_cast<Property *>(mScale9Enabled), static_cast<Property *>(mLeftTop),
                        static_cast<Property *>(mRightBottom)})
        p->addObserver(this);
    updateFromSettings();
    connect(mSettings.data(), &GSerializable::propertyChanged, this, &SpriteSettingsPropertyAdapter::updateFromSettings);
}

SpriteSettingsPropertyAdapter::~SpriteSettingsPropertyAdapter()
{
    mUpdating = true;
    delete mPivotStruct;
    delete mSpriteScale;
    delete mScale9Enabled;
    delete mBordersStruct;
}

bool SpriteSettingsPropertyAdapter::isScale9Enabled() const
{
    return mScale9Enabled->value();
}

QPointF SpriteSettingsPropertyAdapter::normalizedPivot() const
{
    const QPointF n = mNormalized->value();
    return mSpriteOrigin == 1 ? QPointF(n.x(), 1 - n.y()) : n;
}

void SpriteSettingsPropertyAdapter::setSpriteOrigin(int origin, bool asEdit)
{
    if (origin == mSpriteOrigin)
        return;
    const QPointF n = normalizedPivot();
    mSpriteOrigin = origin;
    const bool wasUpdating = mUpdating;
    if (!asEdit)
        mUpdating = true;
    setPivotFromNormalized(n);
    mUpdating = wasUpdating;
}

void SpriteSettingsPropertyAdapter::updateFromSettings()
{
    if (mUpdating)
        return;
    mUpdating = true;
    const QString bordersText = QStringLiteral("set 9-scale borders");
    mSpriteScale->setValue(mSettings->spriteScale(), QStringLiteral("set sprite scale"));
    mScale9Enabled->setValue(mSettings->scale9Enabled(), QStringLiteral("enable 9-scale"));
    const QRect r = mSettings->scale9Borders();
    const int w = mSpriteSize.width();
    const int h = mSpriteSize.height();
    mLeftTop->setValue(QPointF(r.x(), r.y()), bordersText);
    mRightBottom->setValue(QPointF(w - r.width() - r.x(), h - r.height() - r.y()), bordersText);
    const QPointF p = mSettings->pivotPoint();
    if (p != mLastPivot) {
        // Set without undo: a pivot re-expressed for display is no edit.
        setPivotFromNormalized(p);
        mLastPivot = p;
    }
    mUpdating = false;
}

void SpriteSettingsPropertyAdapter::observableChanged(Observable *observable)
{
    onPropertyChanged(observable);
}

void SpriteSettingsPropertyAdapter::onPropertyChanged(Observable *changed)
{
    if (mUpdating)
        return;
    mUpdating = true;
    const int w = mSpriteSize.width();
    const int h = mSpriteSize.height();
    if (changed == mSpriteScale) {
        mSettings->setSpriteScale(mSpriteScale->value());
    } else if (changed == mScale9Enabled) {
        mSettings->setScale9Enabled(mScale9Enabled->value());
        emit bordersEnabledEdited();
    } else if (changed == mLeftTop || changed == mRightBottom) {
        const QPointF lt = mLeftTop->value();
        const QPointF rb = mRightBottom->value();
        const int l = int(std::round(lt.x()));
        const int t = int(std::round(lt.y()));
        const int r = int(std::round(rb.x()));
        const int b = int(std::round(rb.y()));
        const int left = std::max(0, std::min(w, l));
        const int top = std::max(0, std::min(h, t));
        const int right = std::max(0, std::min(w, w - 1 - r));
        const int bottom = std::max(0, std::min(h, h - 1 - b));
        mSettings->setScale9Borders(QRect(QPoint(left, top), QPoint(right, bottom)));
    } else if (changed == mPreset || changed == mAbsolute || changed == mNormalized) {
        const QPointF n = normalizedPivotFromProperty(changed);
        setPivotFromNormalized(n);
        mSettings->setPivotPoint(n);
        emit pivotPointEdited();
    }
    mUpdating = false;
}

QPointF SpriteSettingsPropertyAdapter::normalizedPivotFromProperty(Observable *property) const
{
    auto flipped = [this](QPointF p) { return mSpriteOrigin == 1 ? QPointF(p.x(), 1 - p.y()) : p; };
    if (property == mPreset) {
        const QString name = mPreset->value().name;
        for (const PivotPresetPosition &p : pivotPresetPositions)
            if (name == QLatin1String(p.name))
                return p.position;
        return flipped(mNormalized->value());
    }
    if (property == mAbsolute) {
        const QPointF a = mAbsolute->value();
        return flipped(QPointF(a.x() / mSpriteSize.width(), a.y() / mSpriteSize.height()));
    }
    if (property == mNormalized)
        return flipped(mNormalized->value());
    return QPointF(0, 0);
}

void SpriteSettingsPropertyAdapter::setPivotFromNormalized(const QPointF &pivot)
{
    const double rx = roundTo(pivot.x(), 8);
    const double ry = roundTo(pivot.y(), 8);
    PropertyEnumElement element = adapterDescriptions().preset->elements().constFirst();
    for (const PivotPresetPosition &p : pivotPresetPositions) {
        if (p.position.x() == rx && p.position.y() == ry) {
            element = adapterDescriptions().preset->element(QString::fromLatin1(p.name));
            break;
        }
    }
    mPreset->setValue(element);
    const double shownY = mSpriteOrigin == 1 ? 1 - ry : ry;
    mNormalized->setValue(QPointF(rx, shownY));
    mAbsolute->setValue(QPointF(roundTo(mSpriteSize.width() * rx, 4), roundTo(mSpriteSize.height() * shownY, 4)));
}
