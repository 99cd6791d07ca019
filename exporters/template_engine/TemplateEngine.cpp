// The engine: finds templates inside its one folder, parses each once per engine, and renders
// them with a context. The folder check compares canonical paths, so neither "../" nor a link
// that points elsewhere lets a template, include or extends read outside the exporter folder.

#include "exporters/template_engine/TemplateEngine.h"

#include "exporters/template_engine/TemplateNodes.h"
#include "exporters/template_engine/TemplateScriptLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QVersionNumber>

#include <algorithm>

namespace tmpl {

namespace {
// Templates larger than this are refused: exporter templates are a few kilobytes.
constexpr qint64 kMaxTemplateBytes = 16 * 1024 * 1024;

// Uses the same "TemplateEngine" context as the QT_TRANSLATE_NOOP markers below, so the marked
// texts are found at run time.
QString engineTr(const char *text)
{
    return QCoreApplication::translate("TemplateEngine", text);
}
} // namespace

TemplateError::TemplateError(const QString &message, const QString &templateName, int line)
    : mMessage(message), mTemplateName(templateName), mLine(line)
{
    // what() must hand out a const char*, so the UTF-8 text is built once here and kept alive in
    // mWhat for as long as the error.
    mWhat = fullMessage().toUtf8();
}

QString TemplateError::fullMessage() const
{
    // There are three shapes: the bare message without a template, "name: message" when no line
    // applies, else for example "page.html:12: message".
    if (mTemplateName.isEmpty())
        return mMessage;
    if (mLine <= 0)
        return QStringLiteral("%1: %2").arg(mTemplateName, mMessage);
    return QStringLiteral("%1:%2: %3").arg(mTemplateName).arg(mLine).arg(mMessage);
}

Context::Context()
{
    // There is always at least one scope: insert writes to back() and pop never removes the last
    // one.
    mScopes.emplace_back();
}

void Context::insert(const QString &key, const QVariant &value)
{
    // Replaces a value of the same key only in the innermost scope. Outer scopes keep theirs, and
    // lookup sees the inner one first.
    mScopes.back().insert_or_assign(key, value);
}

void Context::insert(const QString &key, QObject *object)
{
    mScopes.back().insert_or_assign(key, QVariant::fromValue(object));
}

QVariant Context::lookup(const QString &key) const
{
    // Searches innermost to outermost. A key found nowhere gives an invalid QVariant.
    for (auto it = mScopes.rbegin(); it != mScopes.rend(); ++it) {
        auto found = it->find(key);
        if (found != it->end())
            return found->second;
    }
    return QVariant();
}

void Context::push()
{
    mScopes.emplace_back();
}

void Context::pop()
{
    // An unbalanced pop is ignored rather than emptying the stack.
    if (mScopes.size() > 1)
        mScopes.pop_back();
}

Template::Template(Engine *engine, const QString &name) : mEngine(engine), mName(name) {}

Template::~Template() = default;

QString Template::render(Context &context) const
{
    QString out;
    renderInto(out, context);
    return out;
}

void Template::renderInto(QString &out, Context &context) const
{
    renderNodes(mNodes, out, context);
}

// mDir is absolute but keeps links. mCanonicalDir resolves them and is empty when the folder does
// not exist, and findFile then refuses every file it finds.
Engine::Engine(const QString &templateDir)
    : mDir(QDir(templateDir).absolutePath()), mCanonicalDir(QFileInfo(templateDir).canonicalFilePath())
{
}

Engine::~Engine()
{
    // Nodes kept by one library may hold script values of another: drop every node before any
    // script engine goes.
    mTemplates.clear();
    // A library entry may be null, because scriptLibrary caches null for names with no file.
    for (auto &library : mLibraries) {
        if (library.second)
            library.second->releaseObjects();
    }
}

QString Engine::findFile(const QString &name, const QString &requestingTemplate, int line) const
{
    const QString cleaned = QDir::cleanPath(name);
    // Purely textual checks run before the file system is touched: absolute names, backslashes,
    // colons, and names whose cleaned form is ".." or starts with "../". Example: "a/../../x"
    // cleans to "../x" and is refused.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || cleaned == QLatin1String("..")
        || cleaned.startsWith(QLatin1String("../")) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':'))) {
        throw TemplateError(
            engineTr(
                QT_TRANSLATE_NOOP("TemplateEngine",
                                  "Template name %1 is refused: only files inside the exporter folder can be read"))
                .arg(name),
            requestingTemplate, line);
    }
    const QFileInfo info(mDir + QLatin1Char('/') + cleaned);
    const QString canonical = info.canonicalFilePath();
    // A missing file or a folder gives an empty text, which resolveFile turns into "not found".
    if (canonical.isEmpty() || !info.isFile())
        return QString();
    // The "/" after the folder keeps a sibling that shares its prefix, such as "exporters2", from
    // passing. Because both paths are canonical, a link that leads outside is refused too.
    if (mCanonicalDir.isEmpty() || !canonical.startsWith(mCanonicalDir + QLatin1Char('/')))
        throw TemplateError(
            engineTr(
                QT_TRANSLATE_NOOP("TemplateEngine",
                                  "Template name %1 is refused: only files inside the exporter folder can be read"))
                .arg(name),
            requestingTemplate, line);
    return canonical;
}

QString Engine::resolveFile(const QString &name, const QString &requestingTemplate, int line) const
{
    const QString found = findFile(name, requestingTemplate, line);
    if (found.isEmpty())
        throw TemplateError(engineTr(QT_TRANSLATE_NOOP("TemplateEngine", "Template not found: %1")).arg(name),
                            requestingTemplate, line);
    return found;
}

TemplatePtr Engine::loadByName(const QString &name)
{
    // The cache is keyed by the name as asked, so "a.html" and "./a.html" are parsed separately.
    auto cached = mTemplates.find(name);
    if (cached != mTemplates.end())
        return cached->second;
    const QString path = resolveFile(name, name, 0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(
            engineTr(QT_TRANSLATE_NOOP("TemplateEngine", "Can't read template: %1")).arg(file.errorString()), name, 0);
    // The size is checked after opening and before reading, so an oversized file is never read
    // into memory.
    if (file.size() > kMaxTemplateBytes)
        throw TemplateError(
            engineTr(QT_TRANSLATE_NOOP("TemplateEngine", "Template is larger than %1 bytes")).arg(kMaxTemplateBytes),
            name, 0);
    // Read as text, as the engine reads template files: every carriage return goes, so a file
    // saved with Windows line ends renders as the same file saved with line feeds.
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    TemplatePtr parsed = fromString(text, name);
    // A template is cached only after a successful parse. A syntax error throws before this line
    // and leaves no entry.
    mTemplates.insert_or_assign(name, parsed);
    return parsed;
}

TemplatePtr Engine::fromString(const QString &text, const QString &name)
{
    // A name still in mLoading is being parsed further up the call stack, so loading it again is a
    // cycle.
    if (mLoading.contains(name))
        throw TemplateError(engineTr(QT_TRANSLATE_NOOP("TemplateEngine", "Template includes or extends itself")), name,
                            0);
    mLoading.append(name);
    try {
        auto result = std::make_shared<Template>(this, name);
        Parser parser(this, name, text);
        result->nodes() = parser.parse();
        // The name is removed on both success and failure, so a later load of the same name is not
        // taken for a cycle.
        mLoading.removeAll(name);
        return result;
    } catch (...) {
        mLoading.removeAll(name);
        throw;
    }
}

ScriptLibrary *Engine::scriptLibrary(const QString &name, const QString &requestingTemplate, int line)
{
    // A cached hit may be null, which answers again that no such library exists.
    auto it = mLibraries.find(name);
    if (it != mLibraries.end())
        return it->second.get();
    // These refusals keep name + ".qs" a single file name, both in the folder and in the version
    // folders.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')))
        throw TemplateError(engineTr(QT_TRANSLATE_NOOP("TemplateEngine", "Library name %1 is refused")).arg(name),
                            requestingTemplate, line);
    QString fileName = name + QStringLiteral(".qs");
    if (!QFileInfo(mDir + QLatin1Char('/') + fileName).exists()) {
        // Folders written for the scriptable-tags library keep scripts in grantlee/<version>/;
        // the newest version that has the library wins.
        QStringList versions = QDir(mDir + QStringLiteral("/grantlee")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Sorts by version number, newest first. "5.10" comes before "5.2", unlike in string
        // order.
        std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) {
            return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
        });
        fileName.clear();
        for (const QString &version : std::as_const(versions)) {
            const QString candidate = QStringLiteral("grantlee/%1/%2.qs").arg(version, name);
            if (QFileInfo(mDir + QLatin1Char('/') + candidate).exists()) {
                fileName = candidate;
                break;
            }
        }
        if (fileName.isEmpty()) {
            // Null is cached so a missing library is not searched for again.
            mLibraries[name] = nullptr;
            return nullptr;
        }
    }
    // Even a found file goes through resolveFile, so a link leading out of the folder is still
    // refused.
    const QString path = resolveFile(fileName, requestingTemplate, line);
    auto library = std::make_unique<ScriptLibrary>(this, path, fileName, name, mScriptTimeLimit, requestingTemplate,
                                                   line);
    ScriptLibrary *raw = library.get();
    // The engine owns the library, and the returned pointer stays valid as long as the engine
    // does.
    mLibraries[name] = std::move(library);
    return raw;
}

} // namespace tmpl
