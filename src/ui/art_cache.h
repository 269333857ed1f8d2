// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace velmora::ui {

// Rendered bitmaps of the program's SVG artwork, at the exact device size a
// picture covers. Rendering vector art is the costliest part of showing a
// screen, so a bitmap is rendered once and then kept: in memory while the
// program runs, and in the user's cache folder (keyed by the artwork's
// content and the size) so that the next start reads it instead of rendering
// it. The cache folder is only a help: when it is missing, unwritable or
// holds damaged entries, bitmaps are rendered as if it were empty.

// The language of the words drawn in the artwork (a translation's language
// code, empty for English); set while no artwork is being rendered. The
// artwork's words are looked up in the "Artwork" translations.
void Set_art_language(const QString& language);

// The bitmap of `art` (a name under :/art) rendered to fill exactly `pixels`;
// a null pixmap when the artwork does not exist.
QPixmap Art_bitmap(const QString& art, QSize pixels);

// Renders, on worker threads, every bitmap that painting `screen` at its
// present size would need and that is not in memory yet, so that its first
// paint only copies bitmaps; its hidden parts too, which the program shows
// later. `design_to_device` gives the factor from a hidden control's own
// size to its size on the device. Returns at once; a paint that needs a
// bitmap still being prepared waits for it rather than render it again.
void Prepare_art_of(QWidget* screen, const std::function<double()>& design_to_device);

// True while bitmaps asked for by Prepare_art_of are still being rendered.
bool Art_preparation_pending();

// Drops the preparation not yet begun and waits for what is being rendered:
// the worker threads draw with the toolkit's fonts and painters, which must
// outlive them. Called before the screens and the application go.
void Stop_preparing_art();

// What the cache did since the program started, for tests and benchmarks.
struct Art_cache_counts {
    int rendered = 0; // rendered from SVG
    int read = 0; // read from the cache folder
    int damaged = 0; // entries in the cache folder found damaged and replaced
};
Art_cache_counts Art_cache_counts_so_far();

// Forgets the bitmaps held in memory (not those in the cache folder).
void Forget_art_bitmaps_in_memory();

// The folder where the bitmaps are kept (under the user's cache folder).
QString Art_cache_folder();

} // namespace velmora::ui
