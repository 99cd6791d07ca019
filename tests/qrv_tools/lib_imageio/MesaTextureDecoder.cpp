/*
 * Decodes compressed texture blocks with Mesa's software OpenGL, loaded with dlopen at run time.
 * The constructor resolves the EGL and GL entry points, opens a surfaceless display and makes a
 * 4.3 core context current. Any step that fails leaves the context null, which is all that
 * isAvailable checks and which makes decode return an empty array. decode uploads the blocks to a
 * fresh texture and reads them back as RGBA bytes, and the destructor releases the context. The
 * context is current only on the thread that built the decoder, so decode relies on being called
 * there.
 */
#include "MesaTextureDecoder.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace {

// The few EGL and GL entry points used, declared here so that no GL headers are needed.
using EglGetProcAddress = void *(*)(const char *);
using EglGetPlatformDisplay = void *(*)(unsigned, void *, const int *);
using EglInitialize = unsigned (*)(void *, int *, int *);
using EglBindApi = unsigned (*)(unsigned);
using EglCreateContext = void *(*)(void *, void *, void *, const int *);
using EglMakeCurrent = unsigned (*)(void *, void *, void *, void *);
using EglDestroyContext = unsigned (*)(void *, void *);
using GlGenTextures = void (*)(int, unsigned *);
using GlDeleteTextures = void (*)(int, const unsigned *);
using GlBindTexture = void (*)(unsigned, unsigned);
using GlCompressedTexImage2D = void (*)(unsigned, int, unsigned, int, int, int, int, const void *);
using GlGetTexImage = void (*)(unsigned, int, unsigned, unsigned, void *);
using GlGetError = unsigned (*)();
using GlPixelStorei = void (*)(unsigned, int);

constexpr unsigned kEglPlatformSurfacelessMesa = 0x31DD;
constexpr unsigned kEglOpenGlApi = 0x30A2;
constexpr int kEglContextMajor = 0x3098, kEglContextMinor = 0x30FB, kEglProfileMask = 0x30FD,
              kEglCoreProfile = 1, kEglNone = 0x3038;
constexpr unsigned kGlTexture2D = 0x0DE1, kGlRgba = 0x1908, kGlUnsignedByte = 0x1401,
                   kGlPackAlignment = 0x0D05;

} // namespace

struct MesaTextureDecoder::Gl
{
    void *egl = nullptr;
    void *gl = nullptr;
    void *display = nullptr;
    void *context = nullptr;
    EglMakeCurrent makeCurrent = nullptr;
    EglDestroyContext destroyContext = nullptr;
    GlGenTextures genTextures = nullptr;
    GlDeleteTextures deleteTextures = nullptr;
    GlBindTexture bindTexture = nullptr;
    GlCompressedTexImage2D compressedTexImage2D = nullptr;
    GlGetTexImage getTexImage = nullptr;
    GlGetError getError = nullptr;
    GlPixelStorei pixelStorei = nullptr;
};

MesaTextureDecoder::MesaTextureDecoder()
    : mGl(std::make_unique<Gl>())
{
    // The software renderer only: no GPU device is opened.
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    // The variable is set just above, before these loads, so Mesa sees it when it starts;
    // RTLD_LOCAL keeps the libraries' symbols out of the process's global scope.
    mGl->egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    mGl->gl = dlopen("libOpenGL.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mGl->egl || !mGl->gl)
        return;
    auto getProc = reinterpret_cast<EglGetProcAddress>(dlsym(mGl->egl, "eglGetProcAddress"));
    if (!getProc)
        return;
    // The platform-display call is an EGL extension, so it is looked up through eglGetProcAddress
    // rather than dlsym.
    auto platformDisplay = reinterpret_cast<EglGetPlatformDisplay>(getProc("eglGetPlatformDisplayEXT"));
    auto initialize = reinterpret_cast<EglInitialize>(dlsym(mGl->egl, "eglInitialize"));
    auto bindApi = reinterpret_cast<EglBindApi>(dlsym(mGl->egl, "eglBindAPI"));
    auto createContext = reinterpret_cast<EglCreateContext>(dlsym(mGl->egl, "eglCreateContext"));
    mGl->makeCurrent = reinterpret_cast<EglMakeCurrent>(dlsym(mGl->egl, "eglMakeCurrent"));
    mGl->destroyContext = reinterpret_cast<EglDestroyContext>(dlsym(mGl->egl, "eglDestroyContext"));
    mGl->genTextures = reinterpret_cast<GlGenTextures>(dlsym(mGl->gl, "glGenTextures"));
    mGl->deleteTextures = reinterpret_cast<GlDeleteTextures>(dlsym(mGl->gl, "glDeleteTextures"));
    mGl->bindTexture = reinterpret_cast<GlBindTexture>(dlsym(mGl->gl, "glBindTexture"));
    mGl->compressedTexImage2D = reinterpret_cast<GlCompressedTexImage2D>(dlsym(mGl->gl, "glCompressedTexImage2D"));
    mGl->getTexImage = reinterpret_cast<GlGetTexImage>(dlsym(mGl->gl, "glGetTexImage"));
    mGl->getError = reinterpret_cast<GlGetError>(dlsym(mGl->gl, "glGetError"));
    mGl->pixelStorei = reinterpret_cast<GlPixelStorei>(dlsym(mGl->gl, "glPixelStorei"));
    // A missing entry point ends construction with the context still null, so the decoder reports
    // itself unavailable.
    if (!platformDisplay || !initialize || !bindApi || !createContext || !mGl->makeCurrent || !mGl->genTextures
        || !mGl->compressedTexImage2D || !mGl->getTexImage || !mGl->getError || !mGl->pixelStorei)
        return;
    // The surfaceless platform needs no native display, hence the null arguments.
    mGl->display = platformDisplay(kEglPlatformSurfacelessMesa, nullptr, nullptr);
    int major = 0, minor = 0;
    if (!mGl->display || !initialize(mGl->display, &major, &minor) || !bindApi(kEglOpenGlApi))
        return;
    // Attribute pairs ending with EGL_NONE, asking for a 4.3 core profile context.
    const int attributes[] = {kEglContextMajor, 4, kEglContextMinor, 3, kEglProfileMask, kEglCoreProfile, kEglNone};
    mGl->context = createContext(mGl->display, nullptr, nullptr, attributes);
    // No draw or read surface is bound; if making the context current fails, the context pointer
    // is dropped so isAvailable is false.
    if (mGl->context && !mGl->makeCurrent(mGl->display, nullptr, nullptr, mGl->context))
        mGl->context = nullptr;
}

MesaTextureDecoder::~MesaTextureDecoder()
{
    if (mGl->context) {
        // The context is released from this thread before it is destroyed.
        mGl->makeCurrent(mGl->display, nullptr, nullptr, nullptr);
        mGl->destroyContext(mGl->display, mGl->context);
    }
    // The libraries stay loaded: Mesa does not expect to be unloaded.
}

bool MesaTextureDecoder::isAvailable() const
{
    return mGl->context != nullptr;
}

QByteArray MesaTextureDecoder::decode(quint32 glFormat, const QByteArray &blocks, int width, int height) const
{
    if (!isAvailable())
        return QByteArray();
    // Drains errors left by earlier calls so the checks below see only this upload's errors.
    while (mGl->getError() != 0) {
    }
    unsigned texture = 0;
    mGl->genTextures(1, &texture);
    mGl->bindTexture(kGlTexture2D, texture);
    mGl->compressedTexImage2D(kGlTexture2D, 0, glFormat, width, height, 0, int(blocks.size()), blocks.constData());
    // The size is computed in qsizetype so large textures do not overflow int; a 4 x 4 texture
    // gives 64 bytes.
    QByteArray out(qsizetype(width) * height * 4, '\0');
    if (mGl->getError() == 0) {
        // Pack alignment 1 makes glGetTexImage write rows back to back, matching the buffer's
        // width * 4 stride.
        mGl->pixelStorei(kGlPackAlignment, 1);
        mGl->getTexImage(kGlTexture2D, 0, kGlRgba, kGlUnsignedByte, out.data());
    }
    // An error from the upload or from the read-back yields an empty array; the texture is deleted
    // either way.
    const bool failed = mGl->getError() != 0;
    mGl->deleteTextures(1, &texture);
    return failed ? QByteArray() : out;
}
