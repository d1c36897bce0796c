#include "OnDemandModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <atomic>
#include <cstddef>
#include <dlfcn.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(OnDemandModule)
};

struct Module {
    void* handle = nullptr;
    QString failure;
};

#if defined(__GLIBC__)
// The directories of the program's own library search path (its RUNPATH with $ORIGIN expanded,
// then the system's), as the loader searches them for the program itself. Asked for rather than
// left to dlopen(), whose search follows the calling object's path: that is not the program's
// when a sanitizer's interceptor makes the call.
QStringList programSearchPath()
{
    QStringList folders;
    void* program = ::dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size{};
    if (program && ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size > 0) {
        std::vector<std::max_align_t> storage(size.dls_size / sizeof(std::max_align_t) + 1);
        auto* info = reinterpret_cast<Dl_serinfo*>(storage.data());
        *info = size;
        if (::dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                folders << QFile::decodeName(info->dls_serpath[i].dls_name);
        }
    }
    if (program)
        ::dlclose(program);
    return folders;
}
#endif

// Where the module is looked for, first to last: on the program's own library search path, which
// only the build tree sets (an installed program has none), then at its installed place relative
// to the program's real location. Never the working folder. The bool says whether the place is
// only one of many searched, where not finding it is no reason to stop looking.
QList<std::pair<QString, bool>> candidates()
{
    const QString file = QStringLiteral(VANTOREL_ONDEMAND_FILE);
    QList<std::pair<QString, bool>> paths;
#if defined(Q_OS_MACOS)
    paths.append({u"@rpath/"_s + file, true});
#elif defined(__GLIBC__)
    for (const QString& folder : programSearchPath()) {
        // A relative entry would be the working folder's.
        if (folder.startsWith(u'/'))
            paths.append({folder + u'/' + file, true});
    }
#else
    paths.append({file, true});
#endif
    if (QCoreApplication::instance())
        paths.append({QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                                      QStringLiteral(VANTOREL_ONDEMAND_RELATIVE_DIR) + u'/' + file),
                      false});
    return paths;
}

Module load()
{
    const QString file = QStringLiteral(VANTOREL_ONDEMAND_FILE);
    QString reason;
    for (const auto& [path, searched] : candidates()) {
        if (path.startsWith(u'/') && !QFileInfo::exists(path)) {
            if (!searched && reason.isEmpty())
                reason = Text::tr("%1 is missing").arg(path);
            continue;
        }
        // Every symbol is resolved now: a library the module needs that is missing is reported
        // here, not as a crash at its first call.
        void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const QString error = QString::fromLocal8Bit(::dlerror());
            // Not found on the search path is no reason to stop looking.
            if (!(searched && error.startsWith(file + u':')))
                reason = error;
            continue;
        }
        using Build = const char* (*)();
        const auto build = reinterpret_cast<Build>(::dlsym(handle, OnDemandModule::buildEntry));
        if (!build || OnDemandModule::buildStamp() != build()) {
            // Left loaded: unloading code that may have started threads is not safe.
            Dl_info where{};
            const bool located = build && ::dladdr(reinterpret_cast<void*>(build), &where) && where.dli_fname;
            reason = Text::tr("%1 belongs to another version of Vantorel")
                         .arg(located ? QFile::decodeName(where.dli_fname) : path);
            continue;
        }
        return {handle, {}};
    }
    if (reason.isEmpty())
        reason = Text::tr("%1 was not found").arg(file);
    return {nullptr, Text::tr("The part of Vantorel that reaches the keyring and the network could not be "
                              "loaded: %1. Reinstall Vantorel.")
                         .arg(reason)};
}

// Set once the one load has been tried, so that failure() never loads the module itself.
std::atomic<const Module*> triedModule{nullptr};

const Module& module()
{
    static const Module loaded = load();
    triedModule.store(&loaded, std::memory_order_release);
    return loaded;
}

} // namespace

void* OnDemandModule::entry(const char* name)
{
    const Module& loaded = module();
    return loaded.handle ? ::dlsym(loaded.handle, name) : nullptr;
}

QString OnDemandModule::failure()
{
    const Module* tried = triedModule.load(std::memory_order_acquire);
    return tried ? tried->failure : QString();
}
