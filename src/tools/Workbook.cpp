#include "tools/Workbook.h"

#include "tools/WorkbookCells.h"

#include <orcus/format_detection.hpp>

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace Workbook {

namespace {
constexpr int kMaxColumns = 16384;
constexpr char kCompoundFileMagic[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
}  // namespace

void Cells::set(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || col >= kMaxColumns) return;
    QStringList& r = rows_[row];
    while (r.size() <= col) r.append(QString());
    r[col] = text;
}

QString Cells::at(int row, int col) const
{
    const auto it = rows_.find(row);
    return it == rows_.end() ? QString() : it->second.value(col);
}

Rows Cells::rows() const
{
    Rows out;
    out.reserve(int(rows_.size()));
    for (const auto& [row, cells] : rows_) {
        for (const QString& c : cells) {
            if (!c.isEmpty()) {
                out.append(cells);
                break;
            }
        }
    }
    return out;
}

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString dateText(int year, int month, int day, int hour, int minute, double second)
{
    QString s = QStringLiteral("%1-%2-%3")
                    .arg(year, 4, 10, QChar(u'0'))
                    .arg(month, 2, 10, QChar(u'0'))
                    .arg(day, 2, 10, QChar(u'0'));
    if (hour || minute || second > 0)
        s += QStringLiteral(" %1:%2:%3")
                 .arg(hour, 2, 10, QChar(u'0'))
                 .arg(minute, 2, 10, QChar(u'0'))
                 .arg(int(second), 2, 10, QChar(u'0'));
    return s;
}

Rows readSheet(const QString& path, const QString& sheetName)
{
    if (!QFileInfo(path).isFile()) throw Error(QStringLiteral("no such file: %1").arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    if (f.peek(8) == QByteArray(kCompoundFileMagic, 8)) {
        f.close();
        return readXls(path, sheetName);
    }
    const QByteArray content = f.readAll();
    const auto* bytes = reinterpret_cast<const unsigned char*>(content.constData());
    switch (orcus::detect(bytes, size_t(content.size()))) {
    case orcus::format_t::xlsx: return readOrcus(content, false, sheetName);
    case orcus::format_t::ods: return readOrcus(content, true, sheetName);
    default: throw Error(QStringLiteral("not a workbook: %1").arg(path));
    }
}

}  // namespace Workbook
