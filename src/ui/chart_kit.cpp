// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_kit.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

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
