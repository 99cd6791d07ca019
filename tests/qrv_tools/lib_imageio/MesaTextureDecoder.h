#pragma once
// An outside decoder of ETC1/ETC2/EAC blocks for the tests: Mesa's software renderer (llvmpipe),
// reached through EGL without a display and loaded at run time, so a machine without it only
// skips the cross-checks. The texture is uploaded compressed and read back as RGBA8.

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class MesaTextureDecoder
{
public:
    MesaTextureDecoder();
    ~MesaTextureDecoder();

    bool isAvailable() const;
    // glFormat: a GL compressed internal format; returns width * height * 4 bytes, or an empty
    // array when the upload fails.
    QByteArray decode(quint32 glFormat, const QByteArray &blocks, int width, int height) const;

private:
    struct Gl;
    std::unique_ptr<Gl> mGl;
};
