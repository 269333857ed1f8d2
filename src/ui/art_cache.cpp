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
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QResource>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include <dirent.h>
#include <lz4.h>
#include <lz4hc.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/leftover_files.h"

namespace velmora::ui {

namespace {

// An entry in the cache folder is a small header and the bitmap's rows as
// they lie in memory: reading it back is one copy, much quicker than
// decoding a compressed image, and the checksum tells a damaged entry from a
// good one.
constexpr char Entry_magic[8] = { 'V', 'L', 'M', 'A', 'R', 'T', '0', '3' };
struct Entry_header {
    char magic[8];
    quint32 width;
    quint32 height;
    quint64 checksum;
};
constexpr QImage::Format Bitmap_format = QImage::Format_ARGB32_Premultiplied;

std::atomic<int> rendered_count { 0 };
std::atomic<int> read_count { 0 };
std::atomic<int> shipped_count { 0 };
std::atomic<bool> shipped_used { true };
std::atomic<int> damaged_count { 0 };
std::atomic<int> written_count { 0 };
std::atomic<qint64> folder_limit { Default_art_cache_limit };

// A 64-bit hash of the bytes in four independent lanes, each word multiplied
// into its lane and rotated (the rounds of the well-known XXH64): any change
// of a pixel, and any exchange of pixels or rows, changes it beyond what an
// edit can arrange by hand, at a few gigabytes a second.
constexpr quint64 Prime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 Prime3 = 0x165667B19E3779F9ULL;
constexpr quint64 Prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 Prime5 = 0x27D4EB2F165667C5ULL;

quint64 Word_at(const uchar* bytes)
{
    quint64 word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

quint64 Round(quint64 lane, quint64 word)
{
    return std::rotl(lane + word * Prime2, 31) * Prime1;
}

quint64 Merged(quint64 hash, quint64 lane)
{
    return (hash ^ Round(0, lane)) * Prime1 + Prime4;
}

quint64 Hash(const uchar* bytes, qsizetype size, quint64 seed)
{
    qsizetype at = 0;
    quint64 hash;
    if (size >= 32) {
        quint64 lanes[4] = { seed + Prime1 + Prime2, seed + Prime2, seed, seed - Prime1 };
        for (; at + 32 <= size; at += 32)
            for (int i = 0; i < 4; ++i)
                lanes[i] = Round(lanes[i], Word_at(bytes + at + 8 * i));
        hash = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
        for (const quint64 lane : lanes)
            hash = Merged(hash, lane);
    } else {
        hash = seed + Prime5;
    }
    hash += quint64(size);
    for (; at + 8 <= size; at += 8)
        hash = std::rotl(hash ^ Round(0, Word_at(bytes + at)), 27) * Prime1 + Prime4;
    for (; at < size; ++at)
        hash = std::rotl(hash ^ (bytes[at] * Prime5), 11) * Prime1;
    hash ^= hash >> 33;
    hash *= Prime2;
    hash ^= hash >> 29;
    hash *= Prime3;
    return hash ^ (hash >> 32);
}

// The checksum of an entry's pixels bound to the artwork (by its digest) and
// the size it was rendered at, so that an entry under another entry's name,
// even one of the same size, is found out as surely as a damaged one.
quint64 Checksum(const QImage& image, const QString& digest)
{
    const QByteArray name = QStringLiteral("%1@%2x%3").arg(digest).arg(image.width()).arg(image.height()).toUtf8();
    const quint64 seed = Hash(reinterpret_cast<const uchar*>(name.constData()), name.size(), 0);
    return Hash(image.constBits(), image.sizeInBytes(), seed);
}

// The header of an entry (in the cache folder or shipped) for `image`.
Entry_header Header_of(const char (&magic)[8], const QImage& image, const QString& digest)
{
    Entry_header header {};
    std::memcpy(header.magic, magic, sizeof header.magic);
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.checksum = Checksum(image, digest);
    return header;
}

bool Header_fits(const Entry_header& header, const char (&magic)[8], QSize pixels)
{
    return std::memcmp(header.magic, magic, sizeof header.magic) == 0 && header.width == quint32(pixels.width())
        && header.height == quint32(pixels.height());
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
    QT_TRANSLATE_NOOP("Artwork", "My Results"),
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

constexpr QLatin1StringView Entry_suffix(".argb32");

QString Entry_path(const QString& folder, const QString& digest, QSize pixels)
{
    return QStringLiteral("%1/%2-%3x%4%5").arg(folder, digest).arg(pixels.width()).arg(pixels.height()).arg(Entry_suffix);
}

// The names of the temporaries an entry is written through (".<entry>.XXXXXX.tmp"),
// and of those an older version of the program wrote through ("<entry>.XXXXXX").
const QRegularExpression& Temporary_name()
{
    static const QRegularExpression name(
        QStringLiteral(R"(^(\..+\.argb32\.[A-Za-z0-9]{6}\.tmp|[^.].*\.argb32\.[A-Za-z0-9]{6})$)"));
    return name;
}

// Reads (with ::read) or writes (with ::write) all `size` bytes, going on
// after a part or an interruption; false when the file ends sooner or
// refuses.
template <typename Transfer, typename Byte>
bool Transfer_whole(Transfer transfer, int fd, Byte* at, qsizetype size)
{
    while (size > 0) {
        const ssize_t done = transfer(fd, at, static_cast<size_t>(size));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        at += done;
        size -= done;
    }
    return true;
}

bool Read_whole(int fd, char* into, qsizetype size)
{
    return Transfer_whole(&::read, fd, into, size);
}

bool Write_whole(int fd, const char* from, qsizetype size)
{
    return Transfer_whole(&::write, fd, from, size);
}

// The entry's bitmap, or a null image when there is none or it is damaged
// (a damaged entry is removed, so it is written anew). Anything at the
// entry's path that is not a regular file (a folder, a pipe, a device, a
// link) is not opened at all: a pipe or a device could keep a read waiting
// for ever.
QImage Read_entry(const QString& path, const QString& digest, QSize pixels)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    QImage image(pixels, Bitmap_format);
    Entry_header header {};
    const bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
        && info.st_size == qint64(sizeof header) + image.sizeInBytes()
        && Read_whole(fd, reinterpret_cast<char*>(&header), sizeof header)
        && Header_fits(header, Entry_magic, pixels)
        && Read_whole(fd, reinterpret_cast<char*>(image.bits()), image.sizeInBytes())
        && Checksum(image, digest) == header.checksum;
    if (whole) {
        // Marks it used now: the folder is trimmed by the time of last use.
        ::futimens(fd, nullptr);
        ::close(fd);
        ++read_count;
        return image;
    }
    ::close(fd);
    ::unlink(name.constData());
    ++damaged_count;
    return {};
}

// The first screen's bitmaps at the common screen sizes come with the
// program, rendered when it was built: without them the very first start at
// a size (and the first after an update) renders them from SVG, which costs
// more than the rest of the start together. They are compressed (LZ4, which
// unpacks faster than the raw pixels could be read) and carry the same
// checksum as an entry in the cache folder, so a damaged one is rendered
// instead. They lie among the program's resources, under :/shipped_art.
constexpr char Shipped_magic[8] = { 'V', 'L', 'M', 'A', 'R', 'T', 'Z', '1' };

QString Shipped_name(const QString& digest, QSize pixels)
{
    return QStringLiteral("%1-%2x%3.lz4").arg(digest).arg(pixels.width()).arg(pixels.height());
}

// The shipped bitmap, or a null image when none was shipped for this
// artwork and size, or it is damaged.
QImage Read_shipped(const QString& digest, QSize pixels)
{
    if (!shipped_used)
        return {};
    const QResource shipped(QStringLiteral(":/shipped_art/") + Shipped_name(digest, pixels));
    if (!shipped.isValid() || shipped.compressionAlgorithm() != QResource::NoCompression
        || shipped.size() <= qint64(sizeof(Entry_header)))
        return {};
    Entry_header header {};
    std::memcpy(&header, shipped.data(), sizeof header);
    if (!Header_fits(header, Shipped_magic, pixels))
        return {};
    QImage image(pixels, Bitmap_format);
    const qint64 packed = shipped.size() - qint64(sizeof header);
    if (image.isNull() || packed > INT_MAX || image.sizeInBytes() > INT_MAX)
        return {};
    const int unpacked = LZ4_decompress_safe(reinterpret_cast<const char*>(shipped.data()) + sizeof header,
        reinterpret_cast<char*>(image.bits()), int(packed), int(image.sizeInBytes()));
    if (unpacked != image.sizeInBytes() || Checksum(image, digest) != header.checksum)
        return {};
    ++shipped_count;
    return image;
}

// Writes `image` in the shipped form into `folder`; false when it cannot.
bool Write_shipped(const QString& folder, const QString& digest, const QImage& image)
{
    if (image.isNull() || image.sizeInBytes() > LZ4_MAX_INPUT_SIZE)
        return false;
    const Entry_header header = Header_of(Shipped_magic, image, digest);
    QByteArray packed(LZ4_compressBound(int(image.sizeInBytes())), Qt::Uninitialized);
    const int size = LZ4_compress_HC(reinterpret_cast<const char*>(image.constBits()), packed.data(),
        int(image.sizeInBytes()), int(packed.size()), LZ4HC_CLEVEL_DEFAULT);
    if (size <= 0)
        return false;
    QFile file(folder + QLatin1Char('/') + Shipped_name(digest, image.size()));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header)
        && file.write(packed.constData(), size) == size && file.flush();
}

// Writes the entry whole or not at all: through a temporary beside it, on
// the disk before it takes the entry's name, so a crash, a full disk or a
// second copy of the program running at the same time never leaves anything
// but a whole entry under an entry's name. Anything at the entry's path that
// is not a regular file is left alone. False when the folder cannot take it.
bool Write_entry(const QString& folder, const QString& path, const QString& digest, const QImage& image)
{
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return true;
    QByteArray temporary = QFile::encodeName(
        QStringLiteral("%1/.%2.XXXXXX.tmp").arg(folder, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)));
    const int fd = ::mkstemps(temporary.data(), 4);
    if (fd < 0)
        return false;
    const Entry_header header = Header_of(Entry_magic, image, digest);
    bool done = Write_whole(fd, reinterpret_cast<const char*>(&header), sizeof header)
        && Write_whole(fd, reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())
        && ::fdatasync(fd) == 0;
    done = ::close(fd) == 0 && done;
    done = done && ::rename(temporary.constData(), name.constData()) == 0;
    if (!done) {
        ::unlink(temporary.constData());
        return false;
    }
    ++written_count;
    return true;
}

// Keeps the folder within its limit by removing the entries used longest
// ago (an entry's time is when it was last written or read), and sweeps the
// temporaries that earlier runs left.
void Trim_folder(const QString& folder, qint64 limit)
{
    Sweep_leftovers(folder, Temporary_name());
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    struct Entry {
        QByteArray name;
        qint64 bytes;
        timespec used;
    };
    std::vector<Entry> entries;
    qint64 total = 0;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* found = ::readdir(dir)) {
        const QByteArray name(found->d_name);
        struct stat info {};
        if (!name.endsWith(QByteArray(Entry_suffix.data(), Entry_suffix.size()))
            || ::fstatat(dir_fd, found->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        entries.push_back({ name, qint64(info.st_size), info.st_mtim });
        total += info.st_size;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
    });
    for (auto it = entries.begin(); total > limit && it != entries.end(); ++it)
        if (::unlinkat(dir_fd, it->name.constData(), 0) == 0)
            total -= it->bytes;
    ::closedir(dir);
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

// A bitmap and whether it was rendered (and so is not in the cache folder yet).
struct Made_bitmap {
    QImage image;
    bool rendered = false;
};

// Shipped with the program, or from the cache folder when it holds a good
// entry, otherwise rendered. The
// artwork is parsed (by `renderer`, null when it is not valid SVG) only when
// it has to be rendered. Safe on any thread: it touches only its arguments.
Made_bitmap Load_or_render(
    const std::function<QSvgRenderer*()>& renderer, const QString& folder, const QString& digest, QSize pixels)
{
    QImage image = Read_shipped(digest, pixels);
    if (image.isNull())
        image = Read_entry(Entry_path(folder, digest, pixels), digest, pixels);
    if (!image.isNull())
        return { std::move(image), false };
    QSvgRenderer* parsed = renderer();
    if (!parsed)
        return {};
    return { Render(*parsed, pixels), true };
}

// A rendered bitmap that goes into the cache folder once the size it was
// rendered for has settled.
struct Waiting_entry {
    QString folder;
    QString digest;
    QImage image;
};

void Write_entries(const std::vector<Waiting_entry>& entries, qint64 limit)
{
    QSet<QString> folders;
    for (const Waiting_entry& e : entries) {
        // A full disk refuses the rest as well.
        if (!Write_entry(e.folder, Entry_path(e.folder, e.digest, e.image.size()), e.digest, e.image))
            break;
        folders.insert(e.folder);
    }
    for (const QString& folder : std::as_const(folders))
        Trim_folder(folder, limit);
}

QString Memory_key(const QString& art, QSize pixels)
{
    return QStringLiteral("velmora-art:%1@%2:%3x%4").arg(art, Art_language()).arg(pixels.width()).arg(pixels.height());
}

// A bitmap being prepared on a worker thread, and where it goes once ready.
struct Preparation {
    std::shared_future<Made_bitmap> made;
    QString folder;
    QString digest;
    int size_generation;
};

// What the user-interface thread keeps: the keys it put into the pixmap
// cache, the bitmaps being prepared on worker threads (each to be had the
// moment it is ready, without waiting for the rest of its batch), the dry
// run's notes, the parsed artwork, and the rendered bitmaps waiting to go
// into the cache folder.
struct Gui_state {
    QSet<QString> in_memory;
    QHash<QString, Preparation> in_preparation;
    bool noting = false;
    QVector<QPair<QString, QSize>> noted;
    // Parsed once per artwork and language (by the digest of its text):
    // many lead segments share a picture, and the screen and the paper draw
    // the same.
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    // Every change of a window's size begins a new generation. Rendered
    // bitmaps wait until no window has changed its size for a moment: those
    // of the sizes a window is dragged through are never written.
    int size_generation = 0;
    std::vector<Waiting_entry> to_write;
    QPointer<QTimer> settle_timer;
    QPointer<QObject> size_watch;
    std::future<void> writing;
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

// Notes each change of the size of a program window (dialogs and menus
// aside), as a window manager or the student's drag makes it.
class Size_watch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Resize || !watched->isWidgetType())
            return false;
        const auto* window = static_cast<const QWidget*>(watched);
        const auto* resize = static_cast<const QResizeEvent*>(e);
        if (window->isWindow()
            && (window->windowType() == Qt::Window || window->windowType() == Qt::SplashScreen)
            && resize->oldSize().isValid() && resize->oldSize() != resize->size()) {
            Gui_state& state = State();
            ++state.size_generation;
            state.to_write.clear();
            if (state.settle_timer)
                state.settle_timer->stop();
        }
        return false;
    }
};

void Watch_window_sizes()
{
    Gui_state& state = State();
    if (state.size_watch || !QCoreApplication::instance())
        return;
    state.size_watch = new Size_watch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(state.size_watch);
}

// Writes the waiting bitmaps on a thread of their own, after those handed
// to it before.
void Start_writing()
{
    Gui_state& state = State();
    if (state.to_write.empty())
        return;
    state.writing = std::async(std::launch::async,
        [entries = std::exchange(state.to_write, {}), before = std::move(state.writing),
            limit = folder_limit.load()] {
            if (before.valid())
                before.wait();
            Write_entries(entries, limit);
        });
}

void Finish_writing()
{
    Gui_state& state = State();
    if (state.settle_timer)
        state.settle_timer->stop();
    if (state.writing.valid())
        state.writing.wait();
}

void Write_once_settled(Waiting_entry entry, int size_generation)
{
    Gui_state& state = State();
    if (size_generation != state.size_generation || !QCoreApplication::instance())
        return;
    state.to_write.push_back(std::move(entry));
    if (!state.settle_timer) {
        state.settle_timer = new QTimer(QCoreApplication::instance());
        state.settle_timer->setSingleShot(true);
        state.settle_timer->setInterval(Art_settling_time_ms);
        QObject::connect(state.settle_timer, &QTimer::timeout, state.settle_timer, &Start_writing);
    }
    // Counted from the first bitmap of the size: bitmaps rendered one after
    // another without end (a screen that keeps drawing new sizes) are still
    // written, a batch a second.
    if (!state.settle_timer->isActive())
        state.settle_timer->start();
}

// Kept in memory as a pixmap, and, when it was rendered, on its way to the
// cache folder (sharing the pixmap's pixels meanwhile).
QPixmap Take_bitmap(const QString& key, Made_bitmap made, const QString& folder, const QString& digest,
    int size_generation)
{
    if (made.image.isNull())
        return {};
    QPixmap bitmap = Bitmap_from(std::move(made.image));
    Keep_in_memory(key, bitmap);
    if (made.rendered)
        Write_once_settled({ folder, digest, bitmap.toImage() }, size_generation);
    return bitmap;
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

QSvgRenderer* Art_renderer(const QString& art)
{
    const Art_source& source = Source_of(art);
    if (source.svg.isEmpty())
        return nullptr;
    auto& renderers = State().renderers;
    auto it = renderers.find(source.digest);
    if (it == renderers.end())
        it = renderers.insert(source.digest, std::make_shared<QSvgRenderer>(source.svg));
    return it.value()->isValid() ? it.value().get() : nullptr;
}

QVector<Art_words> Words_in_art(const QString& art)
{
    QVector<Art_words> found;
    QXmlStreamReader svg(Source_of(art).svg);
    while (svg.readNextStartElement() || !svg.atEnd()) {
        if (!svg.isStartElement() || svg.name() != QLatin1StringView("text"))
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        Art_words words;
        words.at = QPointF(a.value(QLatin1StringView("x")).toDouble(), a.value(QLatin1StringView("y")).toDouble());
        words.letter_size = a.value(QLatin1StringView("font-size")).toDouble();
        words.family = a.value(QLatin1StringView("font-family")).toString();
        words.bold = a.value(QLatin1StringView("font-weight")) == QLatin1StringView("bold");
        words.centred = a.value(QLatin1StringView("text-anchor")) == QLatin1StringView("middle");
        words.text = svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        // A shadow under the same words is not read twice.
        if (!words.text.isEmpty() && std::none_of(found.cbegin(), found.cend(), [&](const Art_words& w) {
                return w.text == words.text;
            }))
            found.append(words);
    }
    return found;
}

QPixmap Art_bitmap(const QString& art, QSize pixels)
{
    Gui_state& state = State();
    if (state.noting) {
        state.noted.append({ art, pixels });
        return {};
    }
    Watch_window_sizes();
    const QString key = Memory_key(art, pixels);
    QPixmap bitmap;
    if (QPixmapCache::find(key, &bitmap))
        return bitmap;
    // Being prepared: waiting for it is quicker than rendering it a second time.
    if (const auto pending = state.in_preparation.constFind(key); pending != state.in_preparation.cend()) {
        Preparation preparation = state.in_preparation.take(key);
        Made_bitmap prepared;
        try {
            prepared = preparation.made.get();
        } catch (const std::future_error&) {
            // Its preparation was dropped before it began.
        }
        // The pixels are then this copy's alone, and become a pixmap without a copy.
        preparation.made = {};
        if (!prepared.image.isNull())
            return Take_bitmap(
                key, std::move(prepared), preparation.folder, preparation.digest, preparation.size_generation);
    }
    const Art_source& source = Source_of(art);
    if (source.svg.isEmpty())
        return {};
    const QString folder = Art_cache_folder();
    return Take_bitmap(key, Load_or_render([&] { return Art_renderer(art); }, folder, source.digest, pixels), folder,
        source.digest, state.size_generation);
}

namespace {

// The bitmaps (artwork and size) that painting `screen` at `scale` asks
// for, its hidden controls too. A dry run of the screen's paint notes them;
// it draws nothing, so it costs little. Hidden controls are left out of a
// screen's paint, so each is run on its own.
QVector<QPair<QString, QSize>> Art_asked_for_by(QWidget* screen, double scale)
{
    Gui_state& state = State();
    state.noting = true;
    state.noted.clear();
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
    return std::exchange(state.noted, {});
}

} // namespace

QStringList Write_shipped_art_of(QWidget* screen, const std::function<double()>& design_to_device, const QString& folder)
{
    QStringList written;
    if (!QDir().mkpath(folder))
        return written;
    for (const auto& [art, pixels] : Art_asked_for_by(screen, design_to_device())) {
        const QString digest = Source_of(art).digest;
        const QString name = Shipped_name(digest, pixels);
        if (written.contains(name))
            continue;
        const QPixmap bitmap = Art_bitmap(art, pixels);
        if (bitmap.isNull())
            continue;
        if (!Write_shipped(folder, digest, bitmap.toImage().convertToFormat(Bitmap_format)))
            return {};
        written.append(name);
    }
    return written;
}

void Prepare_art_of(QWidget* screen, const std::function<double()>& design_to_device)
{
    Gui_state& state = State();
    Watch_window_sizes();
    const QVector<QPair<QString, QSize>> noted = Art_asked_for_by(screen, design_to_device());
    QHash<QString, QVector<QSize>> wanted;
    for (const auto& [art, pixels] : noted) {
        const QString key = Memory_key(art, pixels);
        QPixmap present;
        if (state.in_preparation.contains(key) || wanted.value(art).contains(pixels) || QPixmapCache::find(key, &present))
            continue;
        wanted[art].append(pixels);
    }

    // The largest first, each on a thread of its own: the screen waits for
    // the last bitmap, and two large ones one after the other on the same
    // thread would make it wait longest.
    const auto pixel_count = [](const QVector<QSize>& sizes) {
        qint64 count = 0;
        for (const QSize& s : sizes)
            count += qint64(s.width()) * s.height();
        return count;
    };
    std::vector<QHash<QString, QVector<QSize>>::const_iterator> largest_first;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        largest_first.push_back(it);
    std::stable_sort(largest_first.begin(), largest_first.end(),
        [&](const auto& a, const auto& b) { return pixel_count(a.value()) > pixel_count(b.value()); });

    const QString folder = Art_cache_folder();
    for (const auto& it : largest_first) {
        const Art_source& source = Source_of(it.key());
        // One promise a bitmap; a job dropped before it began breaks its
        // promises, which tells a waiting paint to render for itself.
        auto promises
            = std::make_shared<std::vector<std::promise<Made_bitmap>>>(static_cast<std::size_t>(it.value().size()));
        for (qsizetype i = 0; i < it.value().size(); ++i)
            state.in_preparation.insert(Memory_key(it.key(), it.value()[i]),
                { (*promises)[static_cast<std::size_t>(i)].get_future().share(), folder, source.digest,
                    state.size_generation });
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
                    std::promise<Made_bitmap>().swap(promise);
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
                                || pending.value().made.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                                continue;
                            Preparation preparation = state.in_preparation.take(key);
                            Made_bitmap made;
                            try {
                                made = preparation.made.get();
                            } catch (const std::future_error&) {
                            }
                            preparation.made = {};
                            Take_bitmap(key, std::move(made), preparation.folder, preparation.digest,
                                preparation.size_generation);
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
    Write_art_to_cache_folder();
}

void Write_art_to_cache_folder()
{
    Finish_writing();
    Gui_state& state = State();
    Write_entries(std::exchange(state.to_write, {}), folder_limit.load());
}

void Use_shipped_art(bool used)
{
    shipped_used = used;
}

void Set_art_cache_limit(qint64 bytes)
{
    folder_limit = bytes;
}

Art_cache_counts Art_cache_counts_so_far()
{
    return { rendered_count.load(), read_count.load(), damaged_count.load(), written_count.load(),
        shipped_count.load() };
}

void Forget_art_bitmaps_in_memory()
{
    Finish_writing();
    State().to_write.clear();
    for (const QString& key : std::as_const(State().in_memory))
        QPixmapCache::remove(key);
    State().in_memory.clear();
}

} // namespace velmora::ui
