// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QPointF>
#include <QVector>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QSvgRenderer;
class QWidget;

namespace velmora::ui {

// Rendered bitmaps of the program's SVG artwork, at the exact device size a
// picture covers. Rendering vector art is the costliest part of showing a
// screen, so a bitmap is rendered once and then kept: in memory while the
// program runs, and in the user's cache folder (keyed by the artwork's
// content and the size) so that the next start reads it instead of rendering
// it. The cache folder is only a help: when it is missing, unwritable or
// holds damaged entries, bitmaps are rendered as if it were empty.
//
// A bitmap goes into the cache folder only once the program's windows have
// kept their size for Art_settling_time_ms, so that a window dragged through
// many sizes writes only the last; the folder keeps the entries used last,
// within its limit.

// The language of the words drawn in the artwork (a translation's language
// code, empty for English); set while no artwork is being rendered. The
// artwork's words are looked up in the "Artwork" translations.
void Set_art_language(const QString& language);

// The artwork `art` (a name under :/art) in the present language, parsed
// once: the one source of the screens' bitmaps and of the drawings on paper.
// Null when the artwork does not exist or is not valid SVG. For the
// user-interface thread only.
QSvgRenderer* Art_renderer(const QString& art);

// A run of words the artwork draws (in the present language), where its
// SVG puts it: the baseline's start, or its middle when `centred`, and the
// letter size, in the artwork's own units.
struct Art_words {
    QString text;
    QPointF at;
    double letter_size = 0;
    QString family;
    bool bold = false;
    bool centred = false;
};
QVector<Art_words> Words_in_art(const QString& art);

// The bitmap of `art` rendered to fill exactly `pixels`; a null pixmap when
// the artwork does not exist.
QPixmap Art_bitmap(const QString& art, QSize pixels);

// Renders, on worker threads, every bitmap that painting `screen` at its
// present size would need and that is not in memory yet, so that its first
// paint only copies bitmaps; its hidden parts too, which the program shows
// later. `design_to_device` gives the factor from a hidden control's own
// size to its size on the device. Returns at once; a paint that needs a
// bitmap still being prepared waits for it rather than render it again.
void Prepare_art_of(QWidget* screen, const std::function<double()>& design_to_device);

// Writes every bitmap that painting `screen` at its present size would need
// into `folder`, in the form the program ships them (among its resources,
// under :/shipped_art, where they are found before the cache folder is
// looked in). Returns the names of the files written, none when the folder
// cannot take them. Used when the program is built, for its first screen at
// the common screen sizes.
QStringList Write_shipped_art_of(QWidget* screen, const std::function<double()>& design_to_device, const QString& folder);

// Whether the shipped bitmaps are used (they are unless a test or a
// benchmark compares with a start that has none).
void Use_shipped_art(bool used);

// True while bitmaps asked for by Prepare_art_of are still being rendered.
bool Art_preparation_pending();

// Drops the preparation not yet begun and waits for what is being rendered:
// the worker threads draw with the toolkit's fonts and painters, which must
// outlive them; then writes the bitmaps still waiting for their size to
// settle. Called before the screens and the application go.
void Stop_preparing_art();

// How long no window may change its size before the bitmaps rendered for it
// are written to the cache folder.
constexpr int Art_settling_time_ms = 1000;

// Writes now the rendered bitmaps that are waiting for their size to settle,
// and waits for the writing already begun.
void Write_art_to_cache_folder();

// The most the cache folder holds: about one 3840x2160 screen's artwork and
// one 1920x1080 screen's. When a write takes it over, the entries used
// longest ago go.
constexpr qint64 Default_art_cache_limit = qint64(150) * 1024 * 1024;
void Set_art_cache_limit(qint64 bytes);

// What the cache did since the program started, for tests and benchmarks.
struct Art_cache_counts {
    int rendered = 0; // rendered from SVG
    int read = 0; // read from the cache folder
    int damaged = 0; // entries in the cache folder found damaged and replaced
    int written = 0; // written to the cache folder
    int shipped = 0; // taken from the bitmaps shipped with the program
};
Art_cache_counts Art_cache_counts_so_far();

// Forgets the bitmaps held in memory (not those in the cache folder), those
// waiting to be written too.
void Forget_art_bitmaps_in_memory();

// The folder where the bitmaps are kept (under the user's cache folder).
QString Art_cache_folder();

} // namespace velmora::ui
