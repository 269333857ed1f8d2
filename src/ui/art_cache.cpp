// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPixmapCache>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <climits>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

namespace velmora::ui {

namespace {

// An entry in the cache folder is a small header and the bitmap's rows as
// they lie in memory: reading it back is one copy, much quicker than
// decoding a compressed image, and the checksum tells a damaged entry from a
// good one.
constexpr char Entry_magic[8] = { 'V', 'L', 'M', 'A', 'R', 'T', '0', '2' };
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

// Fletcher's checksum over the pixels, taken eight bytes at a time: any
// changed pixel or shifted row changes it, at the cost of two additions for
// every two pixels (the bitmap's rows are whole 32-bit pixels, so their bytes
// always fill whole words but for a last half word).
quint64 Checksum(const QImage& image)
{
    const uchar* bytes = image.constBits();
    const qsizetype size = image.sizeInBytes();
    quint64 sum = 0;
    quint64 sum_of_sums = 0;
    qsizetype at = 0;
    for (; at + qsizetype(sizeof(quint64)) <= size; at += qsizetype(sizeof(quint64))) {
        quint64 word;
        std::memcpy(&word, bytes + at, sizeof word);
        sum += word;
        sum_of_sums += sum;
    }
    for (; at < size; ++at) {
        sum += bytes[at];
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
    QT_TRANSLATE_NOOP("Artwork", "Half-wave · Full-wave · Bridge   |   Voltmeter · Oscilloscope · Ohmmeter"),
    // The side panel is a lesson, not a device: its words are the student's.
    QT_TRANSLATE_NOOP("Artwork", "AC IN"),
};

// Readings on the displays drawn in the artwork: written as the program's
// meters write them, with the decimal separator of the student's language.
const char* const Display_readings[] = {
    QT_TRANSLATE_NOOP("Artwork", "4.70 kΩ"),
    QT_TRANSLATE_NOOP("Artwork", "12.6"),
};

// Artwork printed like a real board or instrument, whose lettering stays as
// it is on real ones (the board's SECONDARY, the menu ohmmeter's OFF); only
// a display's reading follows the language.
bool Printed_lettering(const QString& art)
{
    return art == QLatin1String("main_pc_board") || art == QLatin1String("menu_ohmmeter_part");
}

// The artwork with each whole text element that is one of the words above in
// the present language.
QByteArray Translated_artwork(QByteArray svg, bool printed_lettering)
{
    if (Art_language().isEmpty())
        return svg;
    const auto translate = [&](const char* english) {
        const QString translated = QCoreApplication::translate("Artwork", english);
        if (translated != QString::fromUtf8(english))
            svg.replace(">" + QByteArray(english) + "</", ">" + translated.toHtmlEscaped().toUtf8() + "</");
    };
    if (!printed_lettering)
        for (const char* english : Artwork_words)
            translate(english);
    for (const char* english : Display_readings)
        translate(english);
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
            source.svg = Translated_artwork(file.readAll(), Printed_lettering(art));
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
// cache, the bitmaps being prepared on worker threads (each to be had the
// moment it is ready, without waiting for the rest of its batch), and the
// dry run's notes.
struct Gui_state {
    QSet<QString> in_memory;
    QHash<QString, std::shared_future<QImage>> in_preparation;
    bool noting = false;
    QVector<QPair<QString, QSize>> noted;
};

Gui_state& State()
{
    static Gui_state state;
    return state;
}

// Artwork has transparent parts almost always: looking for them pixel by
// pixel, as turning an image into a pixmap otherwise does, costs more than
// the rest of reading a bitmap back.
QPixmap Bitmap_from(QImage image)
{
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

void Keep_in_memory(const QString& key, const QPixmap& bitmap)
{
    if (QPixmapCache::insert(key, bitmap))
        State().in_memory.insert(key);
}


// What a dry run paints on: it keeps nothing, and, unlike a recording for
// paper, it asks for artwork as a screen does, as bitmaps of device size.
class Dry_run_engine final : public QPaintEngine {
public:
    Dry_run_engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath&) override { }
    void drawTextItem(const QPointF&, const QTextItem&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
    Type type() const override { return QPaintEngine::User; }
};

class Dry_run_device final : public QPaintDevice {
public:
    explicit Dry_run_device(QSize size)
        : size_(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDpiX:
        case PdmPhysicalDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return 96;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size_;
    mutable Dry_run_engine engine_;
};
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
    // Being prepared: waiting for it is quicker than rendering it a second time.
    if (const auto pending = state.in_preparation.constFind(key); pending != state.in_preparation.cend()) {
        QImage prepared;
        try {
            prepared = pending.value().get();
        } catch (const std::future_error&) {
            // Its preparation was dropped before it began.
        }
        state.in_preparation.remove(key);
        if (!prepared.isNull()) {
            bitmap = Bitmap_from(std::move(prepared));
            Keep_in_memory(key, bitmap);
            return bitmap;
        }
    }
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
    bitmap = Bitmap_from(std::move(image));
    Keep_in_memory(key, bitmap);
    return bitmap;
}

void Prepare_art_of(QWidget* screen, const std::function<double()>& design_to_device)
{
    // A dry run of the screen's paint notes the bitmaps it asks for; it
    // draws nothing, so it costs little. Hidden controls are left out of a
    // screen's paint, so each is run on its own.
    Gui_state& state = State();
    state.noting = true;
    state.noted.clear();
    const double scale = design_to_device();
    Dry_run_device dry_run(screen->size() * scale);
    {
        QPainter p(&dry_run);
        p.scale(scale, scale);
        screen->render(&p);
    }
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
        if (state.in_preparation.contains(key) || wanted.value(art).contains(pixels) || QPixmapCache::find(key, &present))
            continue;
        wanted[art].append(pixels);
    }
    state.noted.clear();

    const QString folder = Art_cache_folder();
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const Art_source& source = Source_of(it.key());
        // One promise a bitmap; a job dropped before it began breaks its
        // promises, which tells a waiting paint to render for itself.
        auto promises = std::make_shared<std::vector<std::promise<QImage>>>(static_cast<std::size_t>(it.value().size()));
        for (qsizetype i = 0; i < it.value().size(); ++i)
            state.in_preparation.insert(
                Memory_key(it.key(), it.value()[i]), (*promises)[static_cast<std::size_t>(i)].get_future().share());
        QThreadPool::globalInstance()->start(
            [art = it.key(), sizes = it.value(), svg = source.svg, digest = source.digest, folder, promises] {
                std::unique_ptr<QSvgRenderer> renderer;
                const auto parsed = [&]() -> QSvgRenderer* {
                    if (!renderer)
                        renderer = std::make_unique<QSvgRenderer>(svg);
                    return renderer->isValid() ? renderer.get() : nullptr;
                };
                for (qsizetype i = 0; i < sizes.size(); ++i) {
                    auto& promise = (*promises)[static_cast<std::size_t>(i)];
                    promise.set_value(Load_or_render(parsed, folder, digest, sizes[i]));
                    // Kept no longer than its taker needs it: the bitmap then
                    // becomes a pixmap without a copy.
                    std::promise<QImage>().swap(promise);
                }
                // Pixmaps belong to the user-interface thread: hand the images
                // over there, unless a paint has taken them already.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [art, sizes] {
                        Gui_state& state = State();
                        for (const QSize& pixels : sizes) {
                            const QString key = Memory_key(art, pixels);
                            const auto pending = state.in_preparation.constFind(key);
                            // Another preparation of the same bitmap may have
                            // begun since; it hands over its own.
                            if (pending == state.in_preparation.cend()
                                || pending.value().wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                                continue;
                            QImage image;
                            try {
                                image = pending.value().get();
                            } catch (const std::future_error&) {
                            }
                            state.in_preparation.erase(pending);
                            if (!image.isNull())
                                Keep_in_memory(key, Bitmap_from(std::move(image)));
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
