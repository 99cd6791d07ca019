#include "ui/SimpleTextureSettings.h"

#include "ui/UiProjectController.h"

#include <QPushButton>
#include <QVBoxLayout>

SimpleTextureSettings::SimpleTextureSettings(QWidget *parent, UiProjectController *controller)
    : QWidget(parent), mController(controller)
{
    setObjectName(QStringLiteral("simpleSettings"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *advanced = new QPushButton(tr("Advanced settings"), this);
    advanced->setObjectName(QStringLiteral("showAdvancedSettingsButton"));
    connect(advanced, &QPushButton::clicked, this, &SimpleTextureSettings::showAdvancedSettings);
    layout->addWidget(advanced);
}

SimpleTextureSettings::~SimpleTextureSettings() = default;
