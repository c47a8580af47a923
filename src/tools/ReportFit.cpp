#include "tools/ReportFit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace ReportFit {

namespace {
// Texts are measured at a printer's resolution without hinting, so that widths grow
// with the type size and come out alike on every screen.
constexpr int kDpi = 1200;
constexpr double kMmPerPx = 25.4 / kDpi;
constexpr double kScaleStep = 0.02;
constexpr double kGridStep = kScaleStep / 4;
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

// The pixel size a font is set in at kDpi: type sizes are rounded to whole pixels.
int pixelsOf(const QFont& font) { return qRound(std::floor(font.pointSizeF() * kDpi / 72 * 100 + 0.5) / 100); }

// Each pair of characters' kerning in pixels (the pair's shaped width less its two
// advances), by the pair's codes: a long list asks for it for every pair of every text,
// so it is an open-addressed table, not a QHash.
class PairKerning {
public:
    template <class Measure>
    double at(char16_t left, char16_t right, Measure measure)
    {
        // Code 0 is a control character, which never reaches a pair: key 0 marks a free slot.
        const quint32 key = quint32(left) << 16 | right;
        if (2 * (used_ + 1) > keys_.size()) grow();
        size_t i = slotOf(key);
        if (keys_[i] == key) return values_[i];
        keys_[i] = key;
        values_[i] = measure();
        ++used_;
        return values_[i];
    }

private:
    size_t slotOf(quint32 key) const
    {
        const size_t mask = keys_.size() - 1;
        size_t i = (key * 0x9E3779B1u) & mask;
        while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
        return i;
    }
    void grow()
    {
        std::vector<quint32> keys = std::exchange(keys_, std::vector<quint32>(std::max<size_t>(256, 2 * keys_.size())));
        std::vector<double> values = std::exchange(values_, std::vector<double>(keys_.size()));
        for (size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] == 0) continue;
            const size_t i = slotOf(keys[k]);
            keys_[i] = keys[k];
            values_[i] = values[k];
        }
    }
    std::vector<quint32> keys_;
    std::vector<double> values_;
    size_t used_ = 0;
};

// Metrics, and the widths measured with them, are kept per font: laying out a long list
// measures every cell, and a text that needs shaping is shaped once per font. Fitting
// sets texts only in sizes on a grid of scales, so that a list needs a few fonts, not
// one per text. The widths of the texts met lately are kept: when the newer half is full
// it replaces the older, so that what a layout measured stays at hand while it runs.
struct Measures {
    explicit Measures(const QFont& font)
        : metrics(measuring(font), device()),
          pixels(pixelsOf(font)),
          perPixel(pixels > 0 ? metrics.horizontalAdvance(QStringLiteral("0123456789 型号品牌 ABCXYZ abcxyz")) / pixels
                              : 0)
    {}
    QFontMetricsF metrics;
    int pixels;
    double perPixel;  // a sample's width per pixel of type size: alike at every size
    QHash<QString, double> widths, older;
    // Each character's own advance in pixels, by its code (kUnknown: not measured yet,
    // kNoBound: only shaping can tell); filled as texts are first measured.
    std::vector<double> advances;
    PairKerning kerning;
    QHash<int, Measures*> scaled;  // the font at a share of its size (millionths)
};
constexpr int kMostWidths = 1 << 19;
constexpr double kUnknown = -1, kNoBound = -2;

Measures& measures(const QFont& font)
{
    static QHash<QFont, std::shared_ptr<Measures>> cache;
    static QFont last;
    static Measures* lastMeasures = nullptr;
    // Laying out asks for one font many times over: a copy of it is known at once.
    if (lastMeasures && (last.isCopyOf(font) || last == font)) return *lastMeasures;
    auto it = cache.constFind(font);
    if (it == cache.cend()) it = cache.insert(font, std::make_shared<Measures>(font));
    last = font;
    lastMeasures = it.value().get();
    return *lastMeasures;
}

// The measures of the font set at `scale` of its size.
Measures& measuresAt(const QFont& font, double scale)
{
    Measures& m = measures(font);
    if (scale == 1) return m;
    const int key = int(std::lround(scale * 1e6));
    const auto it = m.scaled.constFind(key);
    if (it != m.scaled.cend()) return **it;
    Measures* at = &measures(scaled(font, scale));
    m.scaled.insert(key, at);
    return *at;
}

// A character's own advance in pixels, or kNoBound.
double advanceOf(Measures& m, QChar c)
{
    double& a = m.advances[c.unicode()];
    if (a == kUnknown)
        a = c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                ? kNoBound
                : m.metrics.horizontalAdvance(c);
    return a;
}

// Latin, digits, Chinese, kana, Hangul syllables and full-width forms: their glyphs do
// not change with the characters around them, so pairs tell all that shaping does.
bool contextFree(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x0250 || (u >= 0x3000 && u < 0x3100) || (u >= 0x3400 && u < 0xA000) || (u >= 0xAC00 && u < 0xD7A4) ||
           (u >= 0xFF00 && u < 0xFFF0);
}

// A text's width summed from its characters, in pixels (0: only shaping can tell), and
// whether that sum is its shaped width.
struct Advances {
    double px = 0;
    bool exact = false;
};

// A text's characters' advances and each pair's kerning where it widens the pair:
// shaping moves a pair apart by no more than it does the pair alone, so this bounds the
// shaped width; none for marks, surrogate pairs and control characters. Exact where no
// pair is kerned and every character is context-free.
Advances advancesOf(Measures& m, const QString& text)
{
    if (m.advances.empty()) m.advances.assign(0x10000, kUnknown);
    Advances sum{0, true};
    QChar before;
    for (const QChar c : text) {
        const double a = advanceOf(m, c);
        if (a == kNoBound) return {};
        sum.px += a;
        sum.exact = sum.exact && contextFree(c);
        if (before.isNull()) {
            before = c;
            continue;
        }
        const double kerning = m.kerning.at(before.unicode(), c.unicode(), [&] {
            const QChar pair[] = {before, c};
            return m.metrics.horizontalAdvance(QString(pair, 2)) - advanceOf(m, before) - a;
        });
        sum.px += std::max(0.0, kerning);
        sum.exact = sum.exact && kerning == 0;
        before = c;
    }
    return sum;
}

// The shaped width of a text; one of unkerned context-free characters is as wide as its
// advances, and needs no shaping.
double widthOf(Measures& m, const QString& text, const Advances& sum)
{
    if (sum.exact) return sum.px * kMmPerPx;
    auto it = m.widths.constFind(text);
    if (it != m.widths.cend()) return *it;
    double w = 0;
    const auto old = m.older.constFind(text);
    if (old != m.older.cend()) {
        w = *old;
    } else {
        w = m.metrics.horizontalAdvance(text) * kMmPerPx;
    }
    if (m.widths.size() >= kMostWidths) m.older = std::exchange(m.widths, {});
    m.widths.insert(text, w);
    return w;
}

double widthOf(Measures& m, const QString& text) { return widthOf(m, text, advancesOf(m, text)); }

// Whether the text, `natural` wide in `from`, is no wider than `width` set in `to`.
bool fitsScaled(Measures& from, Measures& to, const QString& text, double natural, double width)
{
    if (from.pixels > 0 && to.pixels > 0 && std::abs(to.perPixel / from.perPixel - 1) < 1e-3) {
        // Unhinted advances grow with the pixel size; each glyph's advance and each
        // kerning pair is rounded to 1/64 pixel at either size.
        const double linear = natural * to.pixels / from.pixels;
        const double play = (2 * text.size() + 1) * 2.0 / 64 * kMmPerPx;
        if (linear + play <= width) return true;
        if (linear - play > width) return false;
    }
    return widthOf(to, text) <= width;
}

const QFontMetricsF& metrics(const QFont& font) { return measures(font).metrics; }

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
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < most - 1; line = layout.createLine()) {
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
QStringList splitAtBlank(const QString& text, const QFont& font, double scale, double width)
{
    for (int at = text.size() - 1; at > 0; --at) {
        if (!text[at].isSpace()) continue;
        const QString first = text.left(at + 1);
        if (!fitsAt(first.trimmed(), font, scale, width)) continue;
        const QString second = text.mid(at + 1);
        if (!fitsAt(second.trimmed(), font, scale, width)) return {};
        return {first, second};
    }
    return {};
}

bool fitsWidth(const QStringList& lines, const QFont& font, double scale, double width)
{
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString& l) { return fitsAt(l.trimmed(), font, scale, width); });
}

QString elided(const QString& text, const QFont& font, double width)
{
    return metrics(font).elidedText(text, Qt::ElideRight, width / kMmPerPx);
}
}  // namespace

double widthMm(const QString& text, const QFont& font) { return widthOf(measures(font), text); }

bool fitsAt(const QString& text, const QFont& font, double scale, double width)
{
    Measures& to = measuresAt(font, scale);
    Measures& from = measures(font);
    return fitsScaled(from, to, text, widthOf(from, text), width);
}

double boundMm(const QString& text, const QFont& font) { return advancesOf(measures(font), text).px * kMmPerPx; }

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
    Measures& m = measures(font);
    const Advances sum = advancesOf(m, text);
    const double bound = sum.px * kMmPerPx;
    if (bound > 0 && bound <= width) return {{text}, 1, false};
    const double natural = widthOf(m, text, sum);
    if (natural <= width) return {{text}, 1, false};

    // One line, shrunk; a type size does not scale its widths quite exactly. Scales are
    // whole steps of kGridStep.
    for (int k = int(std::floor(width / natural / kGridStep)); k * kGridStep >= kMinScale - 1e-9; --k) {
        Measures& at = measuresAt(font, k * kGridStep);
        if (fitsScaled(m, at, text, natural, width)) return {{text}, k * kGridStep, false};
    }

    // Two lines, at the largest size whose two lines the room holds: broken at a blank
    // where one serves, else between any two words or Chinese characters.
    const double twoLines = 2 * lineHeightMm(font);
    // Two lines hold about twice the width (a blank at the break does not count).
    const double largest = std::min({1.0, (room - kLinesPad) / twoLines, 2.02 * width / natural});
    const int steps = int(std::lround(kScaleStep / kGridStep));
    for (bool atBlank : {true, false}) {
        for (int k = int(std::floor(largest / kGridStep + 1e-9)); k * kGridStep >= kMinScale - 1e-9; k -= steps) {
            const double s = k * kGridStep;
            const QStringList lines =
                atBlank ? splitAtBlank(text, font, s, width) : wrap(text, scaled(font, s), width, 3);
            if (!lines.isEmpty() && lines.size() <= 2 && fitsWidth(lines, font, s, width)) return {lines, s, false};
        }
    }

    // Cut at a whole character, at the smallest size, on as many lines as there is room.
    const QFont f = scaled(font, kMinScale);
    if (twoLines * kMinScale <= room - kLinesPad) {
        const QStringList lines = wrap(text, f, width, 2);
        if (fitsWidth({lines.first()}, font, kMinScale, width))
            return {{lines.first(), elided(lines.value(1), f, width)}, kMinScale, true};
    }
    return {{elided(text, f, width)}, kMinScale, true};
}

}  // namespace ReportFit
