#include "qrv_tools/shell/GFrameworkSelector.h"

#include "exporters/GFrameworkDescription.h"
#include "qrv_tools/core/DesktopLauncher.h"
#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/widgets/GTextButton.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
const QString kGroupHeaderMarker = QStringLiteral("---");
}

void GFrameworkListRenderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QString text = index.data(Qt::DisplayRole).toString();
    if (!text.startsWith(kGroupHeaderMarker)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    text.remove(kGroupHeaderMarker);
    const qreal width = QFontMetricsF(option.font).horizontalAdvance(text);
    QRectF rect(option.rect);
    rect.translate(rect.width() / 2 - width / 2, 0);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(QPen(QPalette().dark(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawText(rect, text, QTextOption());
    const int y = option.rect.center().y();
    painter->drawLine(option.rect.left(), y, int(rect.left() - 10), y);
    painter->drawLine(int(width + rect.left() + 10), y, option.rect.right(), y);
    painter->restore();
}

QSize GFrameworkListRenderDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(Qt::DisplayRole).toString().startsWith(kGroupHeaderMarker))
        return QSize(4, QFontMetrics(option.font).height());
    return QStyledItemDelegate::sizeHint(option, index);
}

GFrameworkSelector::GFrameworkSelector(QWidget *parent, const QList<GFrameworkDescription *> &popular,
                                       const QList<GFrameworkDescription *> &generic,
                                       const QList<GFrameworkDescription *> &all, const QString &currentFramework)
    : QDialog(parent, Qt::Sheet), mCurrentFramework(currentFramework)
{
    buildForm();
    mOkButton = mButtonBox->button(QDialogButtonBox::Ok);
    setWindowModality(Qt::WindowModal);

    const bool converting = !mCurrentFramework.isEmpty();
    mApplyDefaultsCheckbox->setVisible(converting);
    if (converting)
        //: Button: switches the project to the chosen data format
        mOkButton->setText(tr("Convert"));
    mFilterLineEdit->setFocus();
    mCreateExporterLabel->setText(tr("Create your own data format..."));
    mCreateExporterLabel->setLinkStyle();

    connect(mCreateExporterLabel, &QAbstractButton::clicked, this, &GFrameworkSelector::createExporterClicked);
    connect(mOkButton, &QAbstractButton::clicked, this, &GFrameworkSelector::createButtonClicked);
    connect(mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    mModel = new QStandardItemModel(this);
    mFilterModel = new QSortFilterProxyModel(this);
    mFilterModel->setSourceModel(mModel);
    mFilterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    mFilterModel->setFilterRole(FilterRole);
    mSelectionModel = new QItemSelectionModel(mFilterModel, this);
    mFrameworkList->setModel(mFilterModel);
    mFrameworkList->setSelectionModel(mSelectionModel);

    connect(mSelectionModel, &QItemSelectionModel::selectionChanged, this,
            &GFrameworkSelector::frameworkSelectionChanged);
    connect(mFrameworkList, &QAbstractItemView::doubleClicked, this, &GFrameworkSelector::frameworkDoubleClicked);
    connect(mFilterLineEdit, &QLineEdit::textEdited, this, &GFrameworkSelector::setFilter);
    // Return or Down ends a search; a click into the list does not, or the list would jump to
    // its top under the mouse and select what the press then finds there.
    connect(mFilterLineEdit, &QLineEdit::returnPressed, this, &GFrameworkSelector::filterFinished);
    auto *down = new QShortcut(QKeySequence::MoveToNextLine, mFilterLineEdit, nullptr, nullptr, Qt::WidgetShortcut);
    connect(down, &QShortcut::activated, this, &GFrameworkSelector::filterFinished);

    //: Heading of a group in the list of data formats (frameworks)
    addGroup(tr("popular"), popular, false);
    //: Heading of a group in the list of data formats: formats not made for one framework
    addGroup(tr("generic"), generic, false);
    //: Heading of a group in the list of data formats: every format
    addGroup(tr("all"), all, true);

    mFrameworkList->setItemDelegate(new GFrameworkListRenderDelegate(this));
    frameworkSelectionChanged();
}

GFrameworkSelector::~GFrameworkSelector()
{
    // The dialog's own teardown moves the focus, and the filter would report its editing as
    // finished to a selector already half destroyed.
    if (mFilterLineEdit)
        mFilterLineEdit->disconnect(this);
}

void GFrameworkSelector::buildForm()
{
    setObjectName(QStringLiteral("GFrameworkSelector"));
    resize(502, 635);
    setWindowTitle(tr("Convert to framework"));

    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(20);
    mainLayout->setContentsMargins(20, 20, 20, 20);
    auto *rightLayout = new QVBoxLayout;
    rightLayout->setObjectName(QStringLiteral("rightLayout"));
    rightLayout->setSpacing(12);
    mainLayout->addLayout(rightLayout, 2);

    mSelectFrameworkLabel = new QLabel(tr("<b>Convert to framework:</b>"), this);
    mSelectFrameworkLabel->setObjectName(QStringLiteral("selectFrameworkLabel"));
    mSelectFrameworkLabel->setContextMenuPolicy(Qt::NoContextMenu);
    rightLayout->addWidget(mSelectFrameworkLabel);

    mFrameworkList = new QListView(this);
    mFrameworkList->setObjectName(QStringLiteral("frameworkList"));
    mFrameworkList->setViewMode(QListView::ListMode);
    mFrameworkList->setIconSize(QSize(32, 32));
    rightLayout->addWidget(mFrameworkList);

    mFilterLineEdit = new QLineEdit(this);
    mFilterLineEdit->setObjectName(QStringLiteral("filterLineEdit"));
    //: Placeholder text of the field that filters the list of data formats
    mFilterLineEdit->setPlaceholderText(tr("Search"));
    rightLayout->addWidget(mFilterLineEdit);

    rightLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    mApplyDefaultsCheckbox = new QCheckBox(tr("Update project settings to recommended values"), this);
    mApplyDefaultsCheckbox->setObjectName(QStringLiteral("applyDefaultsCheckbox"));
    mApplyDefaultsCheckbox->setChecked(true);
    rightLayout->addWidget(mApplyDefaultsCheckbox);

    auto *rightHorizontalLayout = new QHBoxLayout;
    rightHorizontalLayout->setObjectName(QStringLiteral("rightHorizontalLayout"));
    mCreateExporterLabel = new GTextButton(this);
    mCreateExporterLabel->setObjectName(QStringLiteral("createExporterLabel"));
    rightHorizontalLayout->addWidget(mCreateExporterLabel);
    mButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mButtonBox->setObjectName(QStringLiteral("buttonBox"));
    mButtonBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    rightHorizontalLayout->addWidget(mButtonBox);
    rightLayout->addLayout(rightHorizontalLayout);

    setTabOrder(mFrameworkList, mFilterLineEdit);
    setTabOrder(mFilterLineEdit, mApplyDefaultsCheckbox);
}

void GFrameworkSelector::addGroup(const QString &name, const QList<GFrameworkDescription *> &frameworks,
                                  bool searchable)
{
    auto *header = new QStandardItem(kGroupHeaderMarker + kGroupHeaderMarker + name);
    header->setFlags(Qt::NoItemFlags);
    mModel->appendRow(header);
    for (const GFrameworkDescription *framework : frameworks) {
        if (!framework)
            continue;
        const QString text = framework->plainDisplayName();
        auto *item = new QStandardItem(framework->icon(), text);
        item->setEditable(false);
        item->setSizeHint(QSize(item->sizeHint().width(), int(32 * 1.25)));
        item->setData(framework->id(), FrameworkIdRole);
        // "json" finds every format writing JSON, not only those with it in their name.
        if (searchable && !text.contains(QStringLiteral("deprecated"), Qt::CaseInsensitive))
            item->setData((QStringList({text, framework->description()}) + framework->searchTerms())
                              .join(QLatin1Char('\n')),
                          FilterRole);
        mModel->appendRow(item);
        if (framework->id() == mCurrentFramework && !mSelectionModel->hasSelection())
            mSelectionModel->select(mFilterModel->mapFromSource(item->index()), QItemSelectionModel::ClearAndSelect);
    }
    mFrameworkList->setIconSize(QSize(32, 32));
}

void GFrameworkSelector::setTexts(const QString &title, const QString &label)
{
    setWindowTitle(title);
    mSelectFrameworkLabel->setText(label);
}

bool GFrameworkSelector::applyDefaults() const
{
    return mApplyDefaultsCheckbox->isChecked();
}

bool GFrameworkSelector::acceptRow(const QModelIndex &filterIndex)
{
    const QString id = mFilterModel->mapToSource(filterIndex).data(FrameworkIdRole).toString();
    if (id.isEmpty())
        return false;
    mSelectedFramework = id;
    accept();
    return true;
}

void GFrameworkSelector::createButtonClicked()
{
    const QModelIndexList selected = mSelectionModel->selectedIndexes();
    if (!selected.isEmpty())
        acceptRow(selected.constFirst());
}

void GFrameworkSelector::frameworkDoubleClicked(QModelIndex index)
{
    if (index.isValid())
        acceptRow(index);
}

void GFrameworkSelector::createExporterClicked()
{
    const QSharedPointer<GUrlProvider> provider = applicationUrlProvider();
    const QUrl url = provider->redirectUrl(QStringLiteral("custom-exporter"), {});
    DesktopLauncher::instance()->openUrl(QUrl(url.toString()));
}

void GFrameworkSelector::frameworkSelectionChanged()
{
    const bool one = mSelectionModel->selectedIndexes().size() == 1;
    mOkButton->setEnabled(one);
    mOkButton->setDefault(one);
}

void GFrameworkSelector::setFilter(QString filter)
{
    mFilterModel->setFilterFixedString(filter);
    mSelectionModel->clearSelection();
}

void GFrameworkSelector::filterFinished()
{
    mFrameworkList->setFocus();
    mSelectionModel->setCurrentIndex(mFilterModel->index(0, 0),
                                     QItemSelectionModel::Clear | QItemSelectionModel::Select |
                                         QItemSelectionModel::Current);
}
