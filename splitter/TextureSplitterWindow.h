#pragma once
// The sprite-sheet splitter: a document window of its own that cuts a sheet into single sprites.

#include "qrv_tools/GMainWindow.h"

class TextureSplitterWindow : public GMainWindow
{
    Q_OBJECT
public:
    // Always a top-level window of its own; it deletes itself when closed.
    TextureSplitterWindow();
    ~TextureSplitterWindow() override;

    bool readDocument(const QString &fileName) override;
    bool writeDocument(const QString &fileName) override;
    bool isModified() const override { return false; }

protected:
    void saveViewState(GSettingsBase &settings) override;
    void restoreViewState(GSettingsBase &settings) override;
};
