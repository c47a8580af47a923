#pragma once
#include <QString>
#include <QVector>

class Report;

// The body of a voucher under its heading: the date at the right, a ruled box of
// rows (caption, value, and for the amount row the figures at the row's end), then
// the signatures "经办:", "制单:" and "审核:".
namespace Vouchers {

struct Row {
    QString captionName;  // QRLghs1
    QString caption;      // empty: set by the window before printing
    QString valueName;    // QRLghs2
    QString figuresName;  // the amount row only: QRLje2, right-aligned
};

void addBody(Report& report, const QVector<Row>& rows);

}  // namespace Vouchers
