// SPDX-License-Identifier: GPL-3.0-or-later
#include "rendered_display.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmora::testing {

namespace {
// How much of each pixel is the text colour over the background, 0 to 1
// (antialiased edges lie between).
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<double> amount;

    Ink(const QImage& image, const QRect& area, QColor text, QColor background)
        : width(area.width())
        , height(area.height())
        , amount(static_cast<std::size_t>(width * height))
    {
        const double dr = text.red() - background.red();
        const double dg = text.green() - background.green();
        const double db = text.blue() - background.blue();
        const double span = dr * dr + dg * dg + db * db;
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb p = reinterpret_cast<const QRgb*>(pixels.constScanLine(area.top() + y))[area.left() + x];
                const double along = (qRed(p) - background.red()) * dr + (qGreen(p) - background.green()) * dg
                    + (qBlue(p) - background.blue()) * db;
                amount[static_cast<std::size_t>(y * width + x)] = std::clamp(along / span, 0.0, 1.0);
            }
    }
    double at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height ? amount[static_cast<std::size_t>(y * width + x)] : 0.0;
    }
    // Smallest rectangle holding all pixels that are mostly ink; empty when
    // there are none.
    QRect box() const
    {
        QRect r;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) > 0.5)
                    r |= QRect(x, y, 1, 1);
        return r;
    }
};

// The reading through its decimal point, or its integer digits when it has
// none; empty when the text is not a number.
QString Leading_part(const QString& text)
{
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i >= text.size() || !text[i].isDigit())
        return {};
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i < text.size() && text[i] != QLatin1Char('E'))
        ++i; // the decimal separator, whatever character the system uses
    return text.left(i);
}
} // namespace

::testing::AssertionResult Leading_digits_visible(Screen_driver& d, Control display)
{
    auto* field = d.find_as<QLabel>(display);
    if (!field)
        return ::testing::AssertionFailure() << "no such display";
    const QString text = field->text();
    const QString leading = Leading_part(text);
    if (leading.isEmpty())
        return ::testing::AssertionSuccess();
    const auto failure = [&] {
        return ::testing::AssertionFailure() << Control_name(display) << " showing \"" << text.toStdString() << "\": ";
    };

    // The field as drawn in its window, and how much larger than the
    // widget's own units that is.
    ui::Design_stage& screen = d.stage_of(field);
    const QRect on_window = d.window_rect(field);
    const double k = on_window.width() / double(field->width());
    const QImage shot = screen.grab(on_window).toImage();
    const QRect contents = field->contentsRect();
    // The visible area, inside the frame.
    const QRect area
        = QRect(static_cast<int>(std::lround(contents.left() * k)), static_cast<int>(std::lround(contents.top() * k)),
            static_cast<int>(std::lround(contents.width() * k)), static_cast<int>(std::lround(contents.height() * k)))
              .intersected(shot.rect());
    const QColor text_colour = field->palette().color(QPalette::WindowText);
    const QColor background = field->palette().color(QPalette::Window);
    const Ink shown(shot, area, text_colour, background);
    const QRect shown_box = shown.box();
    if (shown_box.isEmpty())
        return failure() << "nothing is drawn";

    // What the leading part looks like in the display's font at this scale.
    const QFontMetricsF metrics(field->font());
    if (metrics.horizontalAdvance(leading) * k > area.width())
        return failure() << "\"" << leading.toStdString() << "\" is wider than the field";
    // Drawn at four places a quarter pixel apart, as the field may have
    // drawn it anywhere between two pixels.
    const int pad = 4;
    double best = 0;
    QRect best_place;
    for (int quarter = 0; quarter < 4; ++quarter) {
        QImage sample(static_cast<int>(std::ceil(metrics.horizontalAdvance(leading) * k)) + 2 * pad,
            static_cast<int>(std::ceil(metrics.height() * k)) + 2 * pad, QImage::Format_ARGB32_Premultiplied);
        sample.fill(background);
        {
            QPainter p(&sample);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.translate(pad + quarter / 4.0, pad);
            p.scale(k, k);
            p.setFont(field->font());
            p.setPen(text_colour);
            p.drawText(QPointF(0, metrics.ascent()), leading);
        }
        const Ink expected(sample, sample.rect(), text_colour, background);
        const QRect expected_box = expected.box();

        // Where each character of the sample lies, in its ink box.
        std::vector<std::pair<int, int>> columns;
        for (qsizetype i = 0; i < leading.size(); ++i) {
            const auto at = [&](qsizetype n) {
                return static_cast<int>(
                           std::lround(pad + quarter / 4.0 + metrics.horizontalAdvance(leading.left(n)) * k))
                    - expected_box.left();
            };
            columns.emplace_back(std::max(0, at(i)), std::min(expected_box.width(), at(i + 1)));
        }

        // Shown from its first character, the reading's first ink is the
        // leading part's first ink, and its lowest ink (digits stand on one
        // line) is the leading part's lowest; look a pixel or two around
        // that place. Each character is compared on its own, so that a
        // small one (the point, the sign) counts as much as a digit.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QRect place(shown_box.left() + dx, shown_box.bottom() + dy - expected_box.height() + 1,
                    expected_box.width(), expected_box.height());
                double worst = 1;
                for (const auto& [from, to] : columns) {
                    double both = 0;
                    double either = 0;
                    for (int y = 0; y < place.height(); ++y)
                        for (int x = from; x < to; ++x) {
                            const double e = expected.at(expected_box.left() + x, expected_box.top() + y);
                            const double s = shown.at(place.left() + x, place.top() + y);
                            both += std::min(e, s);
                            either += std::max(e, s);
                        }
                    worst = std::min(worst, either > 0 ? both / either : 1.0);
                }
                if (worst > best) {
                    best = worst;
                    best_place = place;
                }
            }
    }
    // Measured: a correct place scores 0.75 or more even for the smallest
    // lettering, another character at most 0.6.
    if (best < 0.7)
        return failure() << "\"" << leading.toStdString() << "\" is not to be seen in the field (best overlap " << best
                         << ")";
    if (best_place.left() < 0 || best_place.right() >= area.width() || best_place.top() < 0
        || best_place.bottom() >= area.height())
        return failure() << "\"" << leading.toStdString() << "\" reaches outside the visible field";
    return ::testing::AssertionSuccess();
}

} // namespace velmora::testing
