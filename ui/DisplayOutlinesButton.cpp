#include "ui/DisplayOutlinesButton.h"

#include "qrv_tools/widgets/GElidingCheckBox.h"

#include <QHBoxLayout>

DisplayOutlinesButton::DisplayOutlinesButton(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    // Gives way on a small screen, ending in "…", with the whole text as tool tip.
    //: Check box: shows the outlines of the sprites
    mCheckBox = new GElidingCheckBox(tr("Display outlines"), this);
    mCheckBox->setAttribute(Qt::WA_MacSmallSize);
    layout->addWidget(mCheckBox);
    connect(mCheckBox, &QCheckBox::toggled, this, &DisplayOutlinesButton::toggled);
}

DisplayOutlinesButton::~DisplayOutlinesButton() = default;

void DisplayOutlinesButton::setChecked(bool checked)
{
    mCheckBox->setChecked(checked);
}

bool DisplayOutlinesButton::isChecked() const
{
    return mCheckBox->isChecked();
}
