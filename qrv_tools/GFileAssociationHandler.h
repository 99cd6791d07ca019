#pragma once
// Records document types with the desktop. The base handler does nothing: the console
// program never integrates with the desktop.

#include <QString>

class GFileAssociationHandler
{
public:
    virtual ~GFileAssociationHandler() = default;
    virtual void registerDocumentType(const QString &typeId, const QString &description,
                                      const QString &extension, const QString &iconFile)
    {
        Q_UNUSED(typeId) Q_UNUSED(description) Q_UNUSED(extension) Q_UNUSED(iconFile)
    }
};
