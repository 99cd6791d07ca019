#include "splitter/TextureSplitterWindow.h"

TextureSplitterWindow::TextureSplitterWindow() : GMainWindow(nullptr)
{
    setWindowTitle(tr("Sprite sheet splitter"));
    resizeWindowToScreen(this, 800, 600);
}

TextureSplitterWindow::~TextureSplitterWindow() = default;

bool TextureSplitterWindow::readDocument(const QString &fileName)
{
    Q_UNUSED(fileName)
    return false;
}

bool TextureSplitterWindow::writeDocument(const QString &fileName)
{
    Q_UNUSED(fileName)
    return false;
}

void TextureSplitterWindow::saveViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}

void TextureSplitterWindow::restoreViewState(GSettingsBase &settings)
{
    Q_UNUSED(settings)
}
