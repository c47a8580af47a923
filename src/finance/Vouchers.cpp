/*
 * Lays out a voucher body in the report's title band. A date label sits at top right. Then one
 * ruled row per Row is stacked from kBoxTop in steps of kRowHeight, and a signature line follows.
 * Value labels start empty; windows fill them later by name, as Utjszfx1 does for QRLrq2 and
 * QRLje2.
 */
#include "finance/Vouchers.h"

#include "tools/Report.h"

namespace Vouchers {

namespace {
constexpr double kCaptionWidth = 30;
constexpr double kRowHeight = 10;
constexpr double kBoxTop = 20;
constexpr double kPad = 2;
}  // namespace

void addBody(Report& report, const QVector<Row>& rows)
{
    const double width = report.contentWidth();
    ReportBand& b = report.band(BandType::Title);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    b.addLabel(QStringLiteral("QRLrq1"), QStringLiteral("日期:"), QRectF(width - 50, 12, 12, 6), left);
    b.addLabel(QStringLiteral("QRLrq2"), QString(), QRectF(width - 38, 12, 38, 6), left);

    double y = kBoxTop;
    for (const Row& r : rows) {
        b.addLabel(r.captionName, r.caption, QRectF(kPad, y, kCaptionWidth - 2 * kPad, kRowHeight), Qt::AlignCenter);
        const double x = kCaptionWidth + kPad;
        // Example: with width 190 and an amount row, the value gets 190 − 30 − 4 − 45 = 111,
        // leaving the row's last 45 for the right-aligned figures. A row without figuresName gets
        // 156.
        const double valueWidth = width - kCaptionWidth - 2 * kPad - (r.figuresName.isEmpty() ? 0 : 45);
        b.addLabel(r.valueName, QString(), QRectF(x, y, valueWidth, kRowHeight), left);
        if (!r.figuresName.isEmpty())
            b.addLabel(r.figuresName, QString(), QRectF(width - 45 - kPad, y, 45, kRowHeight), right);
        // Each row draws only its top rule. The rule after the loop closes the last row, and the
        // three vertical rules frame the box and split off the caption column.
        b.addRule(0, y, width, y);
        y += kRowHeight;
    }
    b.addRule(0, y, width, y);
    b.addRule(0, kBoxTop, 0, y);
    b.addRule(kCaptionWidth, kBoxTop, kCaptionWidth, y);
    b.addRule(width, kBoxTop, width, y);

    y += 4;
    // The signatures split the width into thirds. The 审核 slot has no value label, only an
    // underline.
    const double third = width / 3;
    b.addLabel(QStringLiteral("QRLjsr1"), QStringLiteral("经办:"), QRectF(0, y, 12, 6), left);
    b.addLabel(QStringLiteral("QRLjsr2"), QString(), QRectF(12, y, third - 14, 6), left);
    b.addLabel(QStringLiteral("QRLyhm1"), QStringLiteral("制单:"), QRectF(third, y, 12, 6), left);
    b.addLabel(QStringLiteral("QRLyhm2"), QString(), QRectF(third + 12, y, third - 14, 6), left);
    b.addLabel(QStringLiteral("QRLsh1"), QStringLiteral("审核:"), QRectF(2 * third, y, 12, 6), left);
    b.addRule(2 * third + 12, y + 6, 2 * third + 40, y + 6);
    // The band ends 2 below the 6-high signature row.
    b.height = y + 8;
}

}  // namespace Vouchers
