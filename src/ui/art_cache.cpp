// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPixmapCache>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <cstring>
#include <memory>

namespace velmora::ui {

namespace {

// An entry in the cache folder is a small header and the bitmap's rows as
// they lie in memory: reading it back is one copy, much quicker than
// decoding a compressed image, and the checksum tells a damaged entry from a
// good one.
constexpr char Entry_magic[8] = { 'V', 'L', 'M', 'A', 'R', 'T', '0', '1' };
struct Entry_header {
    char magic[8];
    quint32 width;
    quint32 height;
    quint64 checksum;
};
constexpr QImage::Format Bitmap_format = QImage::Format_ARGB32_Premultiplied;

std::atomic<int> rendered_count { 0 };
std::atomic<int> read_count { 0 };
std::atomic<int> damaged_count { 0 };

// Fletcher's checksum over the pixels: any changed pixel or shifted row
// changes it, at the cost of two additions a pixel.
quint64 Checksum(const QImage& image)
{
    const auto* pixel = reinterpret_cast<const quint32*>(image.constBits());
    const qsizetype count = image.sizeInBytes() / qsizetype(sizeof(quint32));
    quint64 sum = 0;
    quint64 sum_of_sums = 0;
    for (qsizetype i = 0; i < count; ++i) {
        sum += pixel[i];
        sum_of_sums += sum;
    }
    return sum ^ (sum_of_sums << 1) ^ (sum_of_sums >> 63);
}

QString& Art_language()
{
    static QString language;
    return language;
}

// The words the student reads in the artwork; labels of parts and brands
// stay as they are printed on real boards and instruments.
const char* const Artwork_words[] = {
    QT_TRANSLATE_NOOP("Artwork", "Voltmeter Troubleshooting"),
    QT_TRANSLATE_NOOP("Artwork", "Oscilloscope Troubleshooting"),
    QT_TRANSLATE_NOOP("Artwork", "Voltmeter : No defect measurement"),
    QT_TRANSLATE_NOOP("Artwork", "Oscilloscope:No defect measurement"),
    QT_TRANSLATE_NOOP("Artwork", "Power Supply Troubleshooting"),
    QT_TRANSLATE_NOOP("Artwork", "© 2026 Velmora. Training software for electronics students."),
    QT_TRANSLATE_NOOP("Artwork", "CERTIFICATE"),
    QT_TRANSLATE_NOOP("Artwork", "Exit Program"),
    QT_TRANSLATE_NOOP("Artwork", "Information"),
    QT_TRANSLATE_NOOP("Artwork", "Instructions"),
    QT_TRANSLATE_NOOP("Artwork", "CANCEL"),
    QT_TRANSLATE_NOOP("Artwork", "OFF"),
    QT_TRANSLATE_NOOP("Artwork", "ON"),
    QT_TRANSLATE_NOOP("Artwork", "SPARE PARTS"),
    QT_TRANSLATE_NOOP("Artwork", "INSIDE A SUPPLY"),
    QT_TRANSLATE_NOOP("Artwork", "RECTIFIED"),
    QT_TRANSLATE_NOOP("Artwork", "FILTERED"),
    QT_TRANSLATE_NOOP("Artwork", "REGULATED"),
    QT_TRANSLATE_NOOP("Artwork", "PRIMARY"),
    QT_TRANSLATE_NOOP("Artwork", "SECONDARY"),
    QT_TRANSLATE_NOOP("Artwork", "SECONDARY (CT)"),
    QT_TRANSLATE_NOOP("Artwork", "DC Power Supply Troubleshooting Trainer"),
    QT_TRANSLATE_NOOP("Artwork", "Ten faulty supplies per exercise – find the bad part."),
};

// The artwork with each whole text element that is one of the words above in
// the present language.
QByteArray Translated_artwork(QByteArray svg)
{
    if (Art_language().isEmpty())
        return svg;
    for (const char* english : Artwork_words) {
        const QString translated = QCoreApplication::translate("Artwork", english);
        if (translated != QString::fromUtf8(english))
            svg.replace(">" + QByteArray(english) + "</", ">" + translated.toHtmlEscaped().toUtf8() + "</");
    }
    return svg;
}

// The artwork's source and the name its bitmaps have in the cache folder:
// a digest of the SVG text, so changed artwork never finds an old bitmap.
struct Art_source {
    QByteArray svg;
    QString digest;
};

const Art_source& Source_of(const QString& art)
{
    static QHash<QString, Art_source> sources;
    const QString key = art + QLatin1Char('@') + Art_language();
    auto it = sources.find(key);
    if (it == sources.end()) {
        Art_source source;
        QFile file(QStringLiteral(":/art/%1.svg").arg(art));
        if (file.open(QIODevice::ReadOnly)) {
            source.svg = Translated_artwork(file.readAll());
            source.digest = QString::fromLatin1(QCryptographicHash::hash(source.svg, QCryptographicHash::Md5).toHex());
        }
        it = sources.insert(key, source);
    }
    return it.value();
}

QString Entry_path(const QString& folder, const QString& digest, QSize pixels)
{
    return QStringLiteral("%1/%2-%3x%4.argb32").arg(folder, digest).arg(pixels.width()).arg(pixels.height());
}

// The entry's bitmap, or a null image when there is none or it is damaged
// (a damaged entry is removed, so it is written anew).
QImage Read_entry(const QString& path, QSize pixels)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImage image(pixels, Bitmap_format);
    Entry_header header {};
    const bool whole = file.size() == qint64(sizeof header) + image.sizeInBytes()
        && file.read(reinterpret_cast<char*>(&header), sizeof header) == qint64(sizeof header)
        && std::memcmp(header.magic, Entry_magic, sizeof Entry_magic) == 0 && header.width == quint32(pixels.width())
        && header.height == quint32(pixels.height())
        && file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) == image.sizeInBytes()
        && Checksum(image) == header.checksum;
    if (whole) {
        ++read_count;
        return image;
    }
    file.close();
    QFile::remove(path);
    ++damaged_count;
    return {};
}

// Writes the entry whole or not at all, so a crash or a second copy of the
// program running at the same time never leaves half an entry behind. A
// folder that cannot be written is simply not used.
void Write_entry(const QString& folder, const QString& path, const QImage& image)
{
    if (!QDir().mkpath(folder))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    Entry_header header {};
    std::memcpy(header.magic, Entry_magic, sizeof Entry_magic);
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.checksum = Checksum(image);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    file.commit();
}

QImage Render(QSvgRenderer& renderer, QSize pixels)
{
    QImage image(pixels, Bitmap_format);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    p.end();
    ++rendered_count;
    return image;
}

// From the cache folder when it holds a good entry, otherwise rendered and
// stored there. The artwork is parsed (by `renderer`, null when it is not
// valid SVG) only when it has to be rendered. Safe on any thread: it touches
// only its arguments.
QImage Load_or_render(
    const std::function<QSvgRenderer*()>& renderer, const QString& folder, const QString& digest, QSize pixels)
{
    const QString path = Entry_path(folder, digest, pixels);
    QImage image = Read_entry(path, pixels);
    if (image.isNull()) {
        QSvgRenderer* parsed = renderer();
        if (!parsed)
            return {};
        image = Render(*parsed, pixels);
        Write_entry(folder, path, image);
    }
    return image;
}

QString Memory_key(const QString& art, QSize pixels)
{
    return QStringLiteral("velmora-art:%1@%2:%3x%4").arg(art, Art_language()).arg(pixels.width()).arg(pixels.height());
}

// What the user-interface thread keeps: the keys it put into the pixmap
// cache, those being rendered on worker threads, and the dry run's notes.
struct Gui_state {
    QSet<QString> in_memory;
    QSet<QString> in_preparation;
    bool noting = false;
    QVector<QPair<QString, QSize>> noted;
};

Gui_state& State()
{
    static Gui_state state;
    return state;
}

void Keep_in_memory(const QString& key, const QPixmap& bitmap)
{
    if (QPixmapCache::insert(key, bitmap))
        State().in_memory.insert(key);
}

} // namespace

QString Art_cache_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/art");
}

void Set_art_language(const QString& language)
{
    Art_language() = language;
}

QPixmap Art_bitmap(const QString& art, QSize pixels)
{
    Gui_state& state = State();
    if (state.noting) {
        state.noted.append({ art, pixels });
        return {};
    }
    const QString key = Memory_key(art, pixels);
    QPixmap bitmap;
    if (QPixmapCache::find(key, &bitmap))
        return bitmap;
    const Art_source& source = Source_of(art);
    if (source.svg.isEmpty())
        return {};
    const auto parsed = [&]() -> QSvgRenderer* {
        // Parsed once per artwork on this thread: many lead segments share a picture.
        static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
        auto it = renderers.find(source.digest);
        if (it == renderers.end())
            it = renderers.insert(source.digest, std::make_shared<QSvgRenderer>(source.svg));
        return it.value()->isValid() ? it.value().get() : nullptr;
    };
    QImage image = Load_or_render(parsed, Art_cache_folder(), source.digest, pixels);
    if (image.isNull())
        return {};
    bitmap = QPixmap::fromImage(std::move(image));
    Keep_in_memory(key, bitmap);
    return bitmap;
}

void Prepare_art_of(QWidget* screen, const std::function<double()>& design_to_device)
{
    // A dry run of the screen's paint notes the bitmaps it asks for; it
    // records drawing commands only, so it costs little. Hidden controls are
    // left out of a screen's paint, so each is run on its own.
    Gui_state& state = State();
    state.noting = true;
    state.noted.clear();
    QPicture dry_run;
    {
        QPainter p(&dry_run);
        screen->render(&p);
    }
    const double scale = design_to_device();
    for (QWidget* part : screen->findChildren<QWidget*>()) {
        if (!part->isHidden())
            continue;
        QPainter p(&dry_run);
        p.scale(scale, scale);
        part->render(&p);
    }
    state.noting = false;

    QHash<QString, QVector<QSize>> wanted;
    for (const auto& [art, pixels] : std::as_const(state.noted)) {
        const QString key = Memory_key(art, pixels);
        QPixmap present;
        if (state.in_preparation.contains(key) || QPixmapCache::find(key, &present))
            continue;
        state.in_preparation.insert(key);
        wanted[art].append(pixels);
    }
    state.noted.clear();

    const QString folder = Art_cache_folder();
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const Art_source& source = Source_of(it.key());
        QThreadPool::globalInstance()->start(
            [art = it.key(), sizes = it.value(), svg = source.svg, digest = source.digest, folder] {
                std::unique_ptr<QSvgRenderer> renderer;
                const auto parsed = [&]() -> QSvgRenderer* {
                    if (!renderer)
                        renderer = std::make_unique<QSvgRenderer>(svg);
                    return renderer->isValid() ? renderer.get() : nullptr;
                };
                QVector<QImage> images;
                for (const QSize& pixels : sizes)
                    images.append(Load_or_render(parsed, folder, digest, pixels));
                // Pixmaps belong to the user-interface thread: hand the images over.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [art, sizes, images] {
                        for (qsizetype i = 0; i < sizes.size(); ++i) {
                            const QString key = Memory_key(art, sizes[i]);
                            State().in_preparation.remove(key);
                            if (!images[i].isNull())
                                Keep_in_memory(key, QPixmap::fromImage(images[i]));
                        }
                    },
                    Qt::QueuedConnection);
            });
    }
}

bool Art_preparation_pending()
{
    return !State().in_preparation.isEmpty();
}

void Stop_preparing_art()
{
    QThreadPool::globalInstance()->clear();
    QThreadPool::globalInstance()->waitForDone();
    // Those dropped never arrive; those finished are only ever an extra.
    State().in_preparation.clear();
}

Art_cache_counts Art_cache_counts_so_far()
{
    return { rendered_count.load(), read_count.load(), damaged_count.load() };
}

void Forget_art_bitmaps_in_memory()
{
    for (const QString& key : std::as_const(State().in_memory))
        QPixmapCache::remove(key);
    State().in_memory.clear();
}

} // namespace velmora::ui
