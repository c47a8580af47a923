#pragma once
#include "tools/Workbook.h"

#include <QByteArray>
#include <QHash>
#include <map>
#include <string_view>

class QXmlStreamReader;

// The pieces the three readers share.
namespace Workbook {

// Cells of one sheet as a reader finds them, in any order; gives the sheet at the end.
// Only cells that hold text are kept, so a stray cell far right costs one cell. Throws
// Error past a size no real import comes near, so a hostile file stays cheap.
class Cells {
public:
    explicit Cells(const Limits& limits = {}) : limits_(limits) {}
    void set(int row, int col, const QString& text);
    // shown: the text of the number through its format; empty for its digits.
    void setNumber(int row, int col, double value, const QString& shown = {});
    Sheet sheet() const;

private:
    Limits limits_;
    std::map<int, std::map<int, QString>> rows_;
    QVector<CellRef> inexact_;
    qint64 count_ = 0;
};

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;
inline constexpr qint64 kMaxCells = 4'000'000;

QString dateText(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
// An ISO 8601 date and time ("2024-03-15T13:30:00Z") as a sheet shows it: "yyyy-mm-dd",
// "yyyy-mm-dd hh:mm:ss"; a duration ("PT13H30M00S") as "hh:mm:ss". Empty when it is neither.
QString isoText(const QString& iso);

// A cell reference as 0-based row and column, in the forms writers use: "B12",
// "$B$12", "Sheet1!B12", "'My sheet'!$B$12", ".B12", "$'Sheet1'.$B$12".
bool cellReference(std::string_view ref, int* row, int* col);

// The entries of a zip package. Throws Error on a damaged package.
class Zip {
public:
    explicit Zip(const QByteArray& content);
    bool has(const QString& name) const;
    // The entry's bytes, empty when there is no such entry.
    QByteArray entry(const QString& name) const;

private:
    struct Entry {
        quint16 method;
        quint32 crc;
        quint32 compressedSize;
        quint32 localOffset;
    };
    const Entry* find(const QString& name) const;
    const QByteArray& content_;
    QHash<QString, Entry> entries_;
};

// The value of the attribute with this local name, whatever its prefix.
QString xmlAttribute(const QXmlStreamReader& xml, QLatin1String name);
// Throws Error when reading the package's `part` failed; the parser's words go to the detail.
void checkXml(const QXmlStreamReader& xml, const QString& part);

bool isZip(const QByteArray& content);
bool isCompoundFile(const QByteArray& content);

// The three readers; each throws Error.
Sheet readXls(const QByteArray& content, const QString& sheetName, const Limits& limits);
Sheet readXlsx(const Zip& zip, const QString& sheetName, const Limits& limits);
Sheet readOds(const Zip& zip, const QString& sheetName, const Limits& limits);

}  // namespace Workbook
