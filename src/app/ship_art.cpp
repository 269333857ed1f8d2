// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the splash's artwork at the given window sizes, in English and in
// German, into a folder in the form the program ships it, and writes the
// resource file that lists it:
//
//   velmora_ship_art FOLDER WIDTHxHEIGHT...
//
// Run when the program is built, so that the bitmaps always come from the
// artwork, the fonts and the translations of the same build.
#include "common/random_source.h"
#include "ui/application.h"
#include "ui/art_cache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Rendered afresh, never read from the cache folder of whoever builds.
    QTemporaryDir cache;
    if (!cache.isValid())
        return 1;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication qapp(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: velmora_ship_art FOLDER WIDTHxHEIGHT...\n");
        return 2;
    }
    const QString folder = QDir(arguments[0]).absolutePath();
    QDir(folder).removeRecursively();
    QStringList shipped;
    for (const char* language : { "en", "de" }) {
        for (const QString& size : arguments.mid(1)) {
            const QStringList sides = size.split(u'x');
            const QSize window(sides.value(0).toInt(), sides.value(1).toInt());
            if (sides.size() != 2 || window.isEmpty()) {
                std::fprintf(stderr, "velmora_ship_art: not a size: %s\n", qPrintable(size));
                return 2;
            }
            velmora::Seeded_random random(1);
            velmora::ui::Application app(random, window, nullptr, QLocale(QString::fromLatin1(language)));
            app.start();
            velmora::ui::Splash_screen& splash = app.splash();
            const QStringList written = velmora::ui::Write_shipped_art_of(
                &splash, [&app] { return app.window().devicePixelRatioF(); }, folder);
            if (written.isEmpty()) {
                std::fprintf(stderr, "velmora_ship_art: cannot write to %s\n", qPrintable(folder));
                return 1;
            }
            for (const QString& name : written)
                if (!shipped.contains(name))
                    shipped.append(name);
        }
    }
    QFile list(folder + QStringLiteral("/shipped_art.qrc"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&list);
    out << "<RCC>\n<qresource prefix=\"/shipped_art\">\n";
    for (const QString& name : std::as_const(shipped))
        out << "  <file>" << name << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    out.flush();
    return list.error() == QFile::NoError ? 0 : 1;
}
