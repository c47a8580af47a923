#pragma once
#include <QFont>
#include <QStringList>

// A text as it sits in its cell: one line or two, set at a share of the item's type
// size. The lines are consecutive pieces of the text (the blank a line breaks at stays
// at the end of the first); when the text could not be placed whole, the last line is
// a shorter piece followed by "…".
struct FittedText {
    QStringList lines;
    double scale = 1;
    bool elided = false;
};

// Measuring and fitting printed text, in millimetres, for fonts sized in points. The
// measures do not depend on a screen: the same text fits the same way in the preview,
// on paper and in a PDF file.
namespace ReportFit {

// The smallest share of an item's type size that a text is shrunk to.
constexpr double kMinScale = 0.7;

double widthMm(const QString& text, const QFont& font);
// Whether the text set at `scale` of the font is no wider than `width`: worked out from
// its width at the font's own size where that decides it, else shaped at that size.
bool fitsAt(const QString& text, const QFont& font, double scale, double width);
// A quick bound on widthMm from the characters' own advances and each pair's kerning
// where it widens the pair, without shaping the text (a long list has most of its texts
// inside their cells); 0 where only shaping can tell (marks, surrogate pairs, control
// characters).
double boundMm(const QString& text, const QFont& font);
double lineHeightMm(const QFont& font);
QFont scaled(const QFont& font, double scale);

// Fits a text into a cell `width` wide with `room` millimetres free below its top (its
// own height or more): on one line, shrunk down to kMinScale where it is wider than the
// cell; else on two lines where the room holds them; else ending in "…" at a whole
// character.
FittedText fit(const QString& text, const QFont& font, double width, double room);

}  // namespace ReportFit
