// .ods workbooks: the table of content.xml with the sheet's name. Rows and cells may
// carry repeat counts; runs of empty ones only move the position.
#include "tools/WorkbookCells.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace Workbook {

namespace {

// Reads a repeat count; a missing or non-numeric attribute gives 1. The count is clamped to
// 1..max(room, 1), so it is never below 1, even when room is 0. Example: a count of 16384 with
// room 10 gives 10.
int repeat(const QXmlStreamReader& xml, QLatin1String name, int room)
{
    bool ok = false;
    const qint64 n = xmlAttribute(xml, name).toLongLong(&ok);
    return int(std::clamp<qint64>(ok ? n : 1, 1, std::max(room, 1)));
}

// The text of a paragraph: spans, links and fields give their text, <text:s> blanks,
// <text:tab> a tab, <text:line-break> a line break. Reads up to the element's end.
QString paragraphText(QXmlStreamReader& xml)
{
    QString text;
    // Depth 1 stands for the <text:p> already open, so the loop stops at that paragraph's own end
    // element.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            const auto n = xml.name();
            // A <text:s c="3"> adds three blanks. A missing or unreadable c gives one blank, and
            // any count is clamped to 1..1000.
            if (n == QLatin1String("s")) {
                bool ok = false;
                const int c = xmlAttribute(xml, QLatin1String("c")).toInt(&ok);
                text += QString(ok ? std::clamp(c, 1, 1000) : 1, u' ');
            } else if (n == QLatin1String("tab")) {
                text += u'\t';
            } else if (n == QLatin1String("line-break")) {
                text += u'\n';
            } else if (n == QLatin1String("note") || n == QLatin1String("annotation") ||
                       n == QLatin1String("ruby-text")) {
                // Notes, annotations and ruby text are skipped whole and their text is dropped.
                // skipCurrentElement has already consumed their end tag, so depth stays the same.
                xml.skipCurrentElement();
                continue;
            } else {
                // Spans, links, fields and any other element are entered rather than skipped.
                // Depth then counts their end tag, so the text inside them is still collected.
                ++depth;
                continue;
            }
            // Skips to the end of <text:s>, <text:tab> or <text:line-break>, so their end tag does
            // not lower depth.
            xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// The text a number cell shows, when its format only pads, groups or fixes decimals:
// digits (grouped by commas) and decimals that round the value. Empty otherwise.
QString digitsShown(const QString& value, const QString& shown)
{
    // The pattern allows an optional minus, then either plain digits or comma groups of three,
    // then an optional point with decimals.
    static const QRegularExpression digits(QStringLiteral("^-?(\\d+|\\d{1,3}(,\\d{3})+)(\\.\\d*)?$"));
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !digits.match(shown).hasMatch()) return {};
    // Example: value "1234.5678" shown as "1,234.57" gives s 1234.57 and places 2. The tolerance
    // is 0.005, the difference is 0.0022, so the shown text is kept. "1,235" passes with tolerance
    // 0.5, while "12" fails and gives empty. The 1e-12·|v| term allows for binary rounding of
    // large values.
    const double s = QString(shown).remove(u',').toDouble();
    const qsizetype point = shown.indexOf(u'.');
    const int places = point < 0 ? 0 : int(shown.size() - point - 1);
    return std::fabs(s - v) <= 0.5 * std::pow(10.0, -places) * (1 + 1e-9) + 1e-12 * std::fabs(v) ? shown : QString();
}

// Reads a table cell to its end; the text it shows, or its value.
QString cellText(QXmlStreamReader& xml)
{
    // The value type decides which attribute holds the value. Booleans become TRUE or FALSE. Other
    // or absent types leave the value empty.
    const QString type = xmlAttribute(xml, QLatin1String("value-type"));
    QString value;
    if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency"))
        value = xmlAttribute(xml, QLatin1String("value"));
    else if (type == QLatin1String("date"))
        value = xmlAttribute(xml, QLatin1String("date-value"));
    else if (type == QLatin1String("time"))
        value = xmlAttribute(xml, QLatin1String("time-value"));
    else if (type == QLatin1String("boolean"))
        value = xmlAttribute(xml, QLatin1String("boolean-value")) == QLatin1String("true") ? QStringLiteral("TRUE")
                                                                                           : QStringLiteral("FALSE");
    else if (type == QLatin1String("string"))
        value = xmlAttribute(xml, QLatin1String("string-value"));

    // Reading the children consumes the cell up to its end tag. The first end element met is the
    // cell's own, because paragraphs and skipped children are read to their ends.
    QStringList paragraphs;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) break;
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("p"))
            paragraphs.append(paragraphText(xml));
        else
            xml.skipCurrentElement();  // annotations, drawings
    }
    // For a date or time, the displayed paragraphs are ignored. The value's isoText is used, or
    // the raw attribute when isoText gives nothing.
    if (type == QLatin1String("date") || type == QLatin1String("time")) {
        const QString shown = isoText(value);
        return shown.isEmpty() ? value : shown;
    }
    // Only a float with exactly one paragraph can keep its displayed text. Percentage and currency
    // always fall through to the raw value.
    if (type == QLatin1String("float") && paragraphs.size() == 1) {
        const QString shown = digitsShown(value, paragraphs.first());
        if (!shown.isEmpty()) return shown;
    }
    // A value attribute wins over the displayed text. Only cells with no usable value give their
    // paragraphs, joined by line breaks.
    if (!value.isEmpty()) return value;
    return paragraphs.join(u'\n');
}

bool isNumber(const QString& type)
{
    return type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency");
}

// One non-empty cell of a row. col is 0-based, and value is the raw value attribute, kept only for
// number types.
struct Cell {
    int col;
    QString text;
    bool number;
    QString value;  // of a number
};

// Reads a table row to its end: its non-empty cells.
QVector<Cell> rowCells(QXmlStreamReader& xml)
{
    QVector<Cell> cells;
    int col = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) break;
        if (!xml.isStartElement()) continue;
        const auto n = xml.name();
        if (n != QLatin1String("table-cell") && n != QLatin1String("covered-table-cell")) {
            xml.skipCurrentElement();
            continue;
        }
        // The room is what is left before kMaxColumns, so a trailing run of empty cells repeated
        // to the sheet edge cannot push the count past it.
        const int times = repeat(xml, QLatin1String("number-columns-repeated"), kMaxColumns - col);
        // These attributes must be read before cellText, which moves the reader past the cell's
        // start element.
        const bool number = isNumber(xmlAttribute(xml, QLatin1String("value-type")));
        const QString value = number ? xmlAttribute(xml, QLatin1String("value")) : QString();
        const QString text = cellText(xml);
        // An empty cell, or a run of them, appends nothing and only advances col.
        if (!text.isEmpty())
            for (int i = 0; i < times && col + i < kMaxColumns; ++i) cells.append({col + i, text, number, value});
        col += times;
    }
    return cells;
}

// Reads the table to its end. Header rows and row groups hold rows too.
void readTable(QXmlStreamReader& xml, Cells& cells)
{
    // Depth 1 stands for the table element itself. Rows are numbered from 0 across all the row
    // containers.
    int row = 0;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            continue;
        }
        if (!xml.isStartElement()) continue;
        const auto n = xml.name();
        if (n == QLatin1String("table-row")) {
            const int times = repeat(xml, QLatin1String("number-rows-repeated"), kMaxRows - row);
            const QVector<Cell> found = rowCells(xml);
            // The row's copies are checked against kMaxCells before any are stored, counted in 64
            // bits. Example: 1000 repeats of a 2-cell row count 2000.
            if (qint64(times) * found.size() > kMaxCells) throw Error(QStringLiteral("工作表的单元格过多"));
            // A row with no non-empty cells stores nothing; its repeat count only advances row.
            for (int i = 0; i < times && !found.isEmpty() && row + i < kMaxRows; ++i) {
                for (const Cell& c : found) {
                    bool ok = false;
                    const double v = c.number ? c.value.toDouble(&ok) : 0;
                    // The displayed text goes to setNumber only when it differs from the raw
                    // value. Example: "1,234.57" for "1234.5678" is kept, while text equal to the
                    // value passes an empty string.
                    if (ok)
                        cells.setNumber(row + i, c.col, v, c.text == c.value ? QString() : c.text);
                    else
                        cells.set(row + i, c.col, c.text);
                }
            }
            row += times;
        } else if (n == QLatin1String("table-header-rows") || n == QLatin1String("table-row-group") ||
                   n == QLatin1String("table-rows")) {
            // Header rows, row groups and row containers are entered, so their rows join the same
            // numbering. Their end tags lower depth back.
            ++depth;
        } else {
            // Column definitions and other non-row elements are skipped whole.
            xml.skipCurrentElement();
        }
    }
}

}  // namespace

// Scans content.xml for the first table in the OpenDocument table namespace whose name matches,
// ignoring case. It reads only that table, then returns the collected cells.
Sheet readOds(const Zip& zip, const QString& sheetName, const Limits& limits)
{
    // An encrypted package lists how each part is encrypted in its manifest.
    if (zip.entry(QStringLiteral("META-INF/manifest.xml")).contains("encryption-data"))
        throw Error(QStringLiteral("工作簿受密码保护，请去掉密码后再导入"));
    QXmlStreamReader xml(zip.entry(QStringLiteral("content.xml")));
    Cells cells(limits);
    bool found = false;
    // The scan stops at the first match, so any later table with the same name is never read.
    while (!found && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("table") &&
            xml.namespaceUri() == QLatin1String("urn:oasis:names:tc:opendocument:xmlns:table:1.0") &&
            xmlAttribute(xml, QLatin1String("name")).compare(sheetName, Qt::CaseInsensitive) == 0) {
            readTable(xml, cells);
            found = true;
        }
    }
    checkXml(xml, QStringLiteral("content.xml"));
    // Thrown only when the whole document was scanned without a matching table.
    if (!found) throw Error(QStringLiteral("工作簿中没有工作表“%1”").arg(sheetName));
    return cells.sheet();
}

}  // namespace Workbook
