// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_kit.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace velmora::ui {

Chart_kit* Load_chart_kit(const QByteArray& module, QString* why)
{
    // Kept loaded for the rest of the run: the charts it made live on.
    void* handle = ::dlopen(module.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (why)
            *why = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    using Entry = Chart_kit* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, Chart_kit_entry));
    if (!entry) {
        if (why)
            *why = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    return entry();
}

namespace {

// The folders the program's own libraries are looked for in (its run path
// first), as the loader has them. A sanitizer's wrapper around dlopen makes
// itself the caller, whose run path is not the program's: the module is then
// looked for in these by its full name.
QStringList Program_library_folders()
{
    QStringList folders;
    void* program = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size {};
    if (!program || ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0 || size.dls_size < sizeof(Dl_serinfo))
        return folders;
    QByteArray storage(static_cast<qsizetype>(size.dls_size), Qt::Uninitialized);
    auto* info = reinterpret_cast<Dl_serinfo*>(storage.data());
    *info = size;
    if (::dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return folders;
    for (unsigned i = 0; i < info->dls_cnt; ++i)
        folders.append(QFile::decodeName(info->dls_serpath[i].dls_name));
    return folders;
}

} // namespace

Chart_kit* Charts(QString* why)
{
    struct Loaded {
        Chart_kit* kit = nullptr;
        QString why;
    };
    static const Loaded loaded = [] {
        Loaded l;
        // By its name first: the program being built finds the module through
        // its run path; an installed one (which has none) where it was
        // installed, relative to the program, so a package may put the whole
        // tree under another prefix.
        l.kit = Load_chart_kit(QByteArrayLiteral("libvelmora_charts.so"), &l.why);
        for (const QString& folder : l.kit ? QStringList() : Program_library_folders()) {
            const QByteArray path = QFile::encodeName(folder + QStringLiteral("/libvelmora_charts.so"));
            if (::access(path.constData(), F_OK) == 0 && (l.kit = Load_chart_kit(path, &l.why)))
                break;
        }
        if (!l.kit) {
            QString installed_why;
            l.kit = Load_chart_kit(QFile::encodeName(QCoreApplication::applicationDirPath()
                                       + QStringLiteral("/" VELMORA_MODULE_DIR "/libvelmora_charts.so")),
                &installed_why);
            if (!l.kit)
                l.why = installed_why;
        }
        return l;
    }();
    if (why)
        *why = loaded.why;
    return loaded.kit;
}

} // namespace velmora::ui
