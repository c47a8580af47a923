#include "tools/ReportFit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

#include <algorithm>

namespace ReportFit {

namespace {
// Texts are measured at a printer's resolution without hinting, so that widths grow
// with the type size and come out alike on every screen.
constexpr int kDpi = 1200;
constexpr double kMmPerPx = 25.4 / kDpi;
constexpr double kScaleStep = 0.02;
// Two lines keep this much of their room free, so that they do not touch the rules.
constexpr double kLinesPad = 0.4;

const QPaintDevice* device()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(kDpi / 0.0254);
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return &image;
}

QFont measuring(const QFont& font)
{
    QFont f(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Metrics are kept per font: laying out a long list measures every cell.
const QFontMetricsF& metrics(const QFont& font)
{
    static QHash<QFont, QFontMetricsF> cache;
    auto it = cache.constFind(font);
    if (it == cache.cend()) {
        if (cache.size() > 256) cache.clear();
        it = cache.insert(font, QFontMetricsF(measuring(font), device()));
    }
    return *it;
}

// The text broken into lines no wider than `width`, at most `most` of them (the last
// then holding the rest); breaks at blanks and between Chinese characters, inside a
// word only where the word alone is wider than the line.
QStringList wrap(const QString& text, const QFont& font, double width, int most)
{
    QTextLayout layout(text, measuring(font), device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    int end = 0;
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < most - 1;
         line = layout.createLine()) {
        line.setLineWidth(width / kMmPerPx);
        lines << text.mid(line.textStart(), line.textLength());
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (end < text.size()) lines << text.mid(end);
    return lines;
}

// The text split in two at the last blank where both pieces fit the width (the first
// keeping the blank); empty when no blank serves.
QStringList splitAtBlank(const QString& text, const QFont& font, double width)
{
    for (int at = text.size() - 1; at > 0; --at) {
        if (!text[at].isSpace()) continue;
        const QString first = text.left(at + 1);
        if (widthMm(first.trimmed(), font) > width) continue;
        const QString second = text.mid(at + 1);
        if (widthMm(second.trimmed(), font) > width) return {};
        return {first, second};
    }
    return {};
}

bool fitsWidth(const QStringList& lines, const QFont& font, double width)
{
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString& l) { return widthMm(l.trimmed(), font) <= width; });
}

QString elided(const QString& text, const QFont& font, double width)
{
    return metrics(font).elidedText(text, Qt::ElideRight, width / kMmPerPx);
}
}  // namespace

double widthMm(const QString& text, const QFont& font) { return metrics(font).horizontalAdvance(text) * kMmPerPx; }

double lineHeightMm(const QFont& font) { return metrics(font).height() * kMmPerPx; }

QFont scaled(const QFont& font, double scale)
{
    QFont f(font);
    if (scale != 1) f.setPointSizeF(font.pointSizeF() * scale);
    return f;
}

FittedText fit(const QString& text, const QFont& font, double width, double room)
{
    if (text.isEmpty()) return {};
    const double natural = widthMm(text, font);
    if (natural <= width) return {{text}, 1, false};

    // One line, shrunk; a type size does not scale its widths quite exactly.
    for (double s = width / natural; s >= kMinScale; s -= kScaleStep / 4)
        if (widthMm(text, scaled(font, s)) <= width) return {{text}, s, false};

    // Two lines, at the largest size whose two lines the room holds: broken at a blank
    // where one serves, else between any two words or Chinese characters.
    const double twoLines = 2 * lineHeightMm(font);
    // Two lines hold about twice the width (a blank at the break does not count).
    const double largest = std::min({1.0, (room - kLinesPad) / twoLines, 2.02 * width / natural});
    for (bool atBlank : {true, false}) {
        for (double s = largest; s >= kMinScale - 1e-9; s -= kScaleStep) {
            const QFont f = scaled(font, s);
            const QStringList lines = atBlank ? splitAtBlank(text, f, width) : wrap(text, f, width, 3);
            if (!lines.isEmpty() && lines.size() <= 2 && fitsWidth(lines, f, width)) return {lines, s, false};
        }
    }

    // Cut at a whole character, at the smallest size, on as many lines as there is room.
    const QFont f = scaled(font, kMinScale);
    if (twoLines * kMinScale <= room - kLinesPad) {
        const QStringList lines = wrap(text, f, width, 2);
        if (fitsWidth({lines.first()}, f, width))
            return {{lines.first(), elided(lines.value(1), f, width)}, kMinScale, true};
    }
    return {{elided(text, f, width)}, kMinScale, true};
}

}  // namespace ReportFit
