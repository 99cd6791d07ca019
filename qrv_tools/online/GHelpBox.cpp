#include "qrv_tools/online/GHelpBox.h"

#include "qrv_tools/online/GHelpBoxLayout.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/core/DesktopLauncher.h"
#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/shell/GSvgIconEngine.h"
#include "qrv_tools/widgets/GElidingPushButton.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/widgets/IProjectIgnoreList.h"
#include "qrv_tools/online/Metrics.h"
#include "qrv_tools/shell/ShellStyleSheets.h"

#include <QButtonGroup>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The message wraps its text down to this width; the solution buttons give way down to it.
constexpr int helpMessageMinimumWidth = 160;
constexpr int helpSolutionsMargin = 14;
constexpr int helpCloseButtonSize = 22;
constexpr int helpBoxSpacing = 6;
} // namespace

GHelpBox::GHelpBox(const GHelpItem &item, IProjectIgnoreList *projectIgnoreList, QWidget *parent)
    : QFrame(parent), mItem(item), mProjectIgnoreList(projectIgnoreList), mSolutionGroup(new QButtonGroup)
{
    const int type = mItem.type();
    setThemedStyleSheet(this, [type] { return helpBoxStyleSheet(type); }, false);

    // Message, solutions and close button side by side; in a narrow window the solutions go
    // below the message.
    mLayout = new GHelpBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(helpBoxSpacing);
    mLayout->setMessage(createLabel());
    if (!mItem.solutions().isEmpty())
        createSolutionButtons();
    if (mItem.type() != GHelpItem::Error)
        createCloseButton();

    GlobalSettings settings;
    if (settings.isHelpItemNew(mItem.id())) {
        Metrics::track(QStringLiteral("help item displayed"), {{QStringLiteral("id"), mItem.id()}});
        settings.markHelpItemDisplayed(mItem.id());
    }
}

GHelpBox::~GHelpBox()
{
    delete mSolutionGroup;
}

int GHelpBox::largestMinimumWidth()
{
    return helpMessageMinimumWidth + helpBoxSpacing + helpCloseButtonSize;
}

QLabel *GHelpBox::createLabel()
{
    QString text = mItem.text();
    text.replace(QStringLiteral("<a "), QStringLiteral("<a style='color: %1' ").arg(helpLinkColor()));
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("helpBoxText"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // Narrow enough for a small screen at a large scale; the text wraps.
    label->setMinimumWidth(helpMessageMinimumWidth);
    label->setContentsMargins(12, 12, 12, 12);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    connect(label, &QLabel::linkActivated, this, &GHelpBox::linkActivated);
    return label;
}

void GHelpBox::createSolutionButtons()
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(helpSolutionsMargin, helpSolutionsMargin, helpSolutionsMargin, helpSolutionsMargin);
    column->setSpacing(6);
    mLayout->setSolutions(column);
    const QList<GHelpItem::Solution> solutions = mItem.solutions();
    for (int i = 0; i < solutions.size(); ++i) {
        // In a narrow window a long solution ends in "…", the whole of it in the tool tip,
        // rather than hold the box wider than its message needs.
        auto *button = new GElidingPushButton(this);
        button->setText(solutions.at(i).label());
        button->setMinimumWidth(qMin(button->sizeHint().width(), helpMessageMinimumWidth - 2 * helpSolutionsMargin));
        button->setFocusPolicy(Qt::NoFocus);
        column->addWidget(button);
        mSolutionGroup->addButton(button, i);
    }
    column->addStretch(100);
    connect(mSolutionGroup, &QButtonGroup::idClicked, this, &QWidget::hide);
    connect(mSolutionGroup, &QButtonGroup::idClicked, this, &GHelpBox::solutionButtonClicked, Qt::QueuedConnection);
}

void GHelpBox::createCloseButton()
{
    auto *button = new QPushButton(QString(), this);
    button->setObjectName(QStringLiteral("helpBoxClose"));
    button->setIcon(createSvgIcon(QStringLiteral(":qrv_icons/small/clear.svg")));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; } "
                                         "QPushButton:hover { border: none; background: rgba(0,0,0,0.1); }"));
    button->setFixedSize(helpCloseButtonSize, helpCloseButtonSize);
    button->setFocusPolicy(Qt::NoFocus);
    mLayout->setCloseButton(button);
    connect(button, &QPushButton::clicked, this, &GHelpBox::closeClicked);
}

void GHelpBox::closeClicked()
{
    switch (mItem.flags()) {
    case GHelpItem::IgnoreGlobally:
        hide();
        ignoreGlobally();
        break;
    case GHelpItem::IgnoreGloballyOrInProject:
        if (!mProjectIgnoreList) {
            hide();
            ignoreGlobally();
        } else {
            //: Button: hide this hint in this project only
            popUpChoices(tr("Ignore in project"), SLOT(ignoreInProject()),
                         //: Button: hide this hint in every project
                         tr("Ignore always"), SLOT(ignoreGlobally()));
        }
        break;
    case GHelpItem::IgnoreGloballyOrRemindMeLater:
        //: Button: hide this hint now, show it again later
        popUpChoices(tr("Remind me later"), SLOT(remindMeLater()),
                     //: Button: never show this hint again
                     tr("Don't show again"), SLOT(ignoreGlobally()));
        break;
    default:
        break;
    }
}

void GHelpBox::popUpChoices(const QString &firstText, const char *firstSlot, const QString &secondText,
                            const char *secondSlot)
{
    auto *menu = new QMenu(this);
    for (const auto &[text, slot] : {std::pair{firstText, firstSlot}, std::pair{secondText, secondSlot}}) {
        QAction *action = menu->addAction(text);
        connect(action, &QAction::triggered, this, &QWidget::hide);
        connect(action, SIGNAL(triggered()), this, slot, Qt::QueuedConnection);
    }
    menu->popup(QCursor::pos());
}

void GHelpBox::ignoreGlobally()
{
    emit dismissed(mItem.id(), QStringLiteral("global"));
    GGlobalIgnoreList::instance()->add(mItem.id());
}

void GHelpBox::ignoreInProject()
{
    emit dismissed(mItem.id(), QStringLiteral("project"));
    if (mProjectIgnoreList)
        mProjectIgnoreList->ignore(mItem.id());
}

void GHelpBox::remindMeLater()
{
    emit dismissed(mItem.id(), QStringLiteral("later"));
    GGlobalIgnoreList::instance()->remindLater(mItem.id());
}

void GHelpBox::solutionButtonClicked(int id)
{
    emit solutionTriggered(mItem.id(), id);
    const GHelpItem::Solution solution = mItem.solutions().value(id);
    solution.trigger();
}

void GHelpBox::linkActivated(const QString &url)
{
    emit urlClicked(mItem.id(), url);
    Metrics::track(QStringLiteral("help item url clicked"),
                   {{QStringLiteral("id"), mItem.id()}, {QStringLiteral("url"), url}});
    // Item texts may come from the web feed: a link there must not make the desktop run a file
    // or hand the text to some other protocol handler.
    const QUrl target(url);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qrvWarning() << "help box link not opened, scheme is not http or https:" << target.scheme();
        return;
    }
    DesktopLauncher::instance()->openUrl(target);
}
