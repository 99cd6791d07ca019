/*
 * Shows one editable row per scaling variant of the project's settings, followed by a footer with
 * an Add button and a help text. setSettings stores the shared settings and calls rebuild, which
 * throws away the old rows and creates a ScalingVariantWidget for each entry of the settings'
 * variant list, passing each row its index. addItem, deleteVariant, moveUp and moveDown change
 * that list directly and then call rebuild, so row k always edits list entry k. When a row reports
 * a name change, revalidateAll sends the current name list to every row.
 */
#include "ui/ScalingVariantsList.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "settings/AutoSDSettingsList.h"
#include "ui/ScalingVariantWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

ScalingVariantsList::ScalingVariantsList(QWidget *parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setMinimumWidth(440);
    viewport()->setFocusPolicy(Qt::NoFocus);

    mContent = new QWidget;
    mContent->setObjectName(QStringLiteral("autosd-list"));
    setWidget(mContent);
    setThemedStyleSheet(mContent, [] {
        return QStringLiteral("#autosd-list   { background-color: palette(light); }"
                              "#autosd-editor { background-color: palette(window); border-radius:4; }");
    }, true);

    // The footer starts out as a child of the list itself. Each rebuild moves it into the content
    // widget and places it after the rows, because that widget's layout is replaced every time.
    mFooter = new QWidget(this);
    auto *footerLayout = new QGridLayout(mFooter);
    //: Button: adds a scaling variant
    mAddButton = new QPushButton(tr("Add"), mFooter);
    mAddButton->setObjectName(QStringLiteral("addButton"));
    capButtonWidth(mAddButton, 64);
    footerLayout->addWidget(mAddButton, 0, 1);
    mHelpLabel = new QLabel(mFooter);
    mHelpLabel->setWordWrap(true);
    mHelpLabel->setStyleSheet(QStringLiteral("color: palette(window-text)"));
    mHelpLabel->setText(
        tr("<dl>"
           "<dt><b>Variant name</b></dt><dd><p>The name of the variant. With more than one variant the data and "
           "texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by "
           "the variant name.</p></dd>"
           "<dt><b>Scale</b></dt><dd><p>The factor by which Mosaicry scales sprites that exist in one resolution "
           "only, to make this variant.</p></dd>"
           "<dt><b>Sprite filter</b></dt><dd><p>Puts already-scaled sprites on different sheets. With several "
           "matching filters the longest match wins; an empty filter matches all sprites.</p></dd>"
           "<dt><b>Max. texture size</b></dt><dd><p>A maximum sheet size for this variant; it replaces the maximum "
           "of the layout settings.</p></dd>"
           "<dt><b>Allow fractional values</b></dt><dd><p>With an enforced identical layout Mosaicry keeps all "
           "sprite coordinates integral in every variant; this flag allows fractional values.</p></dd>"
           "</dl>"));
    footerLayout->addWidget(mHelpLabel, 1, 0, 1, 2);
    connect(mAddButton, &QPushButton::clicked, this, &ScalingVariantsList::addItem);
}

ScalingVariantsList::~ScalingVariantsList() = default;

// Every later edit works on these settings, and rebuild runs at once. With null settings, rebuild
// stops right after removing the rows, so the new layout holds neither rows nor footer.
void ScalingVariantsList::setSettings(const QSharedPointer<Settings> &settings)
{
    mSettings = settings;
    rebuild();
}

// The names come in list order and are empty without settings. They are computed again before each
// hand-out, so rows always receive the names as they are after the latest change.
QStringList ScalingVariantsList::variantNames() const
{
    QStringList names;
    if (!mSettings)
        return names;
    for (const AutoSDSettingsPtr &variant : *mSettings->autoSDSettings())
        names << variant->extension();
    return names;
}

// A widget cannot take a second layout, so the old one is deleted first; on the first call it is
// null and the delete does nothing. Deleting a layout leaves its widgets alone. The final minimum
// width is the content's hint plus the scroll bar and both frame edges, with 440 as the floor: a
// 500 px hint with a 15 px bar and a 1 px frame gives 517.
void ScalingVariantsList::rebuild()
{
    delete mRowLayout;
    mRowLayout = new QVBoxLayout;
    mRowLayout->setSpacing(10);
    mContent->setLayout(mRowLayout);

    // The row whose button emitted moveUp, moveDown or deleteVariant is still inside that
    // emission. It is hidden now and only deleted later, so it is not destroyed under its own
    // call.
    for (ScalingVariantWidget *row : std::as_const(mRows)) {
        row->hide();
        row->deleteLater();
    }
    mRows.clear();
    if (!mSettings)
        return;

    const QStringList names = variantNames();
    const int count = mSettings->autoSDSettings()->size();
    // Each row is given its index k. Indices go stale after any insertion, removal or swap, which
    // is why every one of those changes rebuilds.
    for (int k = 0; k < count; ++k) {
        auto *row = new ScalingVariantWidget(mContent, mSettings, k);
        row->setVariantNames(names);
        connect(row, &ScalingVariantWidget::variantNameChanged, this, &ScalingVariantsList::revalidateAll);
        connect(row, &ScalingVariantWidget::moveUp, this, &ScalingVariantsList::moveUp);
        connect(row, &ScalingVariantWidget::moveDown, this, &ScalingVariantsList::moveDown);
        connect(row, &ScalingVariantWidget::deleteVariant, this, &ScalingVariantsList::deleteVariant);
        mRows.append(row);
        mRowLayout->addWidget(row);
        row->show();
    }
    mFooter->setParent(mContent);
    mRowLayout->addWidget(mFooter);
    mFooter->show();
    mRowLayout->addStretch();
    if (!mRows.isEmpty())
        setTabOrder(mRows.constLast()->deleteButton(), mAddButton);

    // Rows show the identical-layout parts according to the flag as read at this rebuild.
    const bool identical = mSettings->forceIdenticalLayout();
    for (ScalingVariantWidget *row : std::as_const(mRows))
        row->setIdenticalLayoutVisible(identical);
    // The list never scrolls sideways: it is as wide as its rows need in this language.
    setMinimumWidth(std::max(440, mContent->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width()
                                      + 2 * frameWidth()));
}

// Picks the first name of the form vN that is not taken, starting at v1 and comparing
// case-sensitively. With v1 and v3 present, v1 is taken and v2 is free, so the new variant is
// called v2. It is appended, the rows are rebuilt, and focus moves to the new last row.
void ScalingVariantsList::addItem()
{
    if (!mSettings)
        return;
    const QStringList names = variantNames();
    QString name = QStringLiteral("v1");
    for (int n = 2; names.contains(name, Qt::CaseSensitive); ++n)
        name = QStringLiteral("v%1").arg(n);
    auto variant = AutoSDSettingsPtr::create(nullptr);
    variant->setExtension(name);
    mSettings->autoSDSettings()->append(variant);
    rebuild();
    if (!mRows.isEmpty())
        mRows.constLast()->setFocus();
}

// Indices out of range are ignored. The last remaining variant is never removed here.
void ScalingVariantsList::deleteVariant(int index)
{
    const AutoSDSettingsListPtr &variants = mSettings->autoSDSettings();
    if (variants->size() <= 1 || index < 0 || index >= variants->size())
        return;
    variants->removeAt(index);
    rebuild();
}

// Index 0 cannot move up. In a three-entry list, index 2 swaps entries 1 and 2.
void ScalingVariantsList::moveUp(int index)
{
    const AutoSDSettingsListPtr &variants = mSettings->autoSDSettings();
    if (index <= 0 || index >= variants->size())
        return;
    variants->swapItemsAt(index - 1, index);
    rebuild();
}

// The last index cannot move down. In a three-entry list, index 2 fails the size minus 1 bound and
// nothing changes.
void ScalingVariantsList::moveDown(int index)
{
    const AutoSDSettingsListPtr &variants = mSettings->autoSDSettings();
    if (index < 0 || index >= variants->size() - 1)
        return;
    variants->swapItemsAt(index, index + 1);
    rebuild();
}

// Rows are not rebuilt here. Every row only receives the fresh name list, so each one sees the
// name that was just edited in another row.
void ScalingVariantsList::revalidateAll()
{
    const QStringList names = variantNames();
    for (ScalingVariantWidget *row : std::as_const(mRows))
        row->setVariantNames(names);
}
