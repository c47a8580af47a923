#include "tools/Workbook.h"

#include "tools/WorkbookCells.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace Workbook {

namespace {
// No workbook that a shop fills in comes near these.
constexpr qint64 kMaxFileSize = 256LL << 20;
constexpr char kCompoundFileMagic[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
}  // namespace

void Cells::set(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns || text.isEmpty()) return;
    if (++count_ > kMaxCells) throw Error(QStringLiteral("工作表的单元格过多"));
    QStringList& r = rows_[row];
    while (r.size() <= col) r.append(QString());
    r[col] = text;
}

void Cells::setNumber(int row, int col, double value)
{
    set(row, col, numberText(value));
    if (inexactNumber(value) && row >= 0 && col >= 0 && row < kMaxRows && col < kMaxColumns)
        inexact_.append({row, col});
}

QString Cells::at(int row, int col) const
{
    const auto it = rows_.find(row);
    return it == rows_.end() ? QString() : it->second.value(col);
}

Sheet Cells::sheet() const
{
    Sheet out;
    for (const auto& [row, cells] : rows_) {
        for (const QString& c : cells) {
            if (!c.isEmpty()) {
                out.rows.append(cells);
                out.rowNumbers.append(row + 1);
                break;
            }
        }
    }
    out.inexact = inexact_;
    return out;
}

QString numberText(double value)
{
    if (!std::isfinite(value)) return {};
    if (value == 0) return QStringLiteral("0");
    // 15 significant digits, as spreadsheets show them, written out in full.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    QString s = QString::number(value, 'f', std::clamp(14 - magnitude, 0, 340));
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

bool inexactNumber(double value) { return std::isfinite(value) && std::fabs(value) >= 1e15; }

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

bool cellReference(std::string_view ref, int* row, int* col)
{
    // The sheet part ends at the last "!" or "." outside quotes.
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < ref.size(); ++i) {
        if (ref[i] == '\'') quoted = !quoted;
        else if (!quoted && (ref[i] == '!' || ref[i] == '.')) start = i + 1;
    }
    ref.remove_prefix(start);
    size_t i = 0;
    int c = 0, r = 0;
    auto skipDollar = [&] { if (i < ref.size() && ref[i] == '$') ++i; };
    skipDollar();
    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])) && c <= kMaxColumns; ++i)
        c = c * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    skipDollar();
    for (; i < ref.size() && std::isdigit(static_cast<unsigned char>(ref[i])) && r <= kMaxRows; ++i)
        r = r * 10 + (ref[i] - '0');
    if (c == 0 || r == 0 || i != ref.size() || c > kMaxColumns || r > kMaxRows) return false;
    *row = r - 1;
    *col = c - 1;
    return true;
}

bool isCompoundFile(const QByteArray& content) { return content.startsWith(QByteArray(kCompoundFileMagic, 8)); }

Sheet read(const QString& path, const QString& sheetName)
{
    if (!QFileInfo(path).isFile()) throw Error(QStringLiteral("找不到文件 %1").arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("无法打开文件 %1").arg(path));
    if (f.size() > kMaxFileSize) throw Error(QStringLiteral("文件过大"));
    const QByteArray content = f.readAll();
    if (isCompoundFile(content)) return readXls(content, sheetName);
    if (isZip(content)) {
        const Zip zip(content);
        if (zip.has(QStringLiteral("content.xml"))) return readOds(zip, sheetName);
        if (zip.has(QStringLiteral("[Content_Types].xml"))) return readXlsx(zip, sheetName);
    }
    throw Error(QStringLiteral("不是 Excel（.xls、.xlsx）或 ODS 工作簿"));
}

Rows readSheet(const QString& path, const QString& sheetName) { return read(path, sheetName).rows; }

namespace {
constexpr quint32 kEncodingTag = 0x57425331;   // "WBS1"
}

QByteArray encode(const Sheet& sheet)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << kEncodingTag << sheet.rows << sheet.rowNumbers << qint32(sheet.inexact.size());
    for (const CellRef& c : sheet.inexact) s << qint32(c.row) << qint32(c.col);
    return out;
}

Sheet decode(const QByteArray& bytes)
{
    QDataStream s(bytes);
    quint32 tag = 0;
    Sheet sheet;
    qint32 n = 0;
    s >> tag >> sheet.rows >> sheet.rowNumbers >> n;
    for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        qint32 r = 0, c = 0;
        s >> r >> c;
        sheet.inexact.append({r, c});
    }
    if (tag != kEncodingTag || s.status() != QDataStream::Ok || !s.atEnd() ||
        sheet.rows.size() != sheet.rowNumbers.size())
        throw Error(QStringLiteral("读取程序的输出不完整"));
    return sheet;
}

}  // namespace Workbook
