/*
 * Reads the first sheet of an .xlsx back into rows of text by running unzip -p for each part it
 * needs. Shared strings and the number format ids of cellXfs are parsed first, since cells of
 * sheet1.xml refer to both by index. A missing part reads as empty bytes, which yields no strings
 * or formats. Cells are placed by their reference, so the grid grows to fit, and at the end every
 * row is padded to the widest one.
 */
#include "WorkbookReader.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace {
QByteArray part(const QString& path, const QString& name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

// "C12" -> row 11, column 2.
QPair<int, int> cellRef(QStringView ref)
{
    int col = 0;
    int i = 0;
    // Letters accumulate base 26: "AB3" gives 1 × 26 + 2 = 28, so column 27 and row 2.
    for (; i < ref.size() && ref[i].isLetter(); ++i) col = col * 26 + (ref[i].unicode() - 'A' + 1);
    return {ref.mid(i).toInt() - 1, col - 1};
}

QStringList sharedStrings(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        // Each si starts a new entry and every t inside it is appended, so rich-text runs join
        // into one string.
        if (r.isStartElement() && r.name() == u"si") out << QString();
        if (r.isStartElement() && r.name() == u"t" && !out.isEmpty()) out.last() += r.readElementText();
    }
    return out;
}

// The number format id of each cell format (cellXfs).
QVector<int> cellFormats(const QByteArray& xml)
{
    QVector<int> out;
    QXmlStreamReader r(xml);
    bool inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"cellXfs") inXfs = true;
        if (r.isEndElement() && r.name() == u"cellXfs") inXfs = false;
        if (inXfs && r.isStartElement() && r.name() == u"xf")
            out << r.attributes().value(QLatin1String("numFmtId")).toInt();
    }
    return out;
}
}  // namespace

SheetContent readWorkbook(const QString& path)
{
    const QStringList strings = sharedStrings(part(path, QStringLiteral("xl/sharedStrings.xml")));
    const QVector<int> formats = cellFormats(part(path, QStringLiteral("xl/styles.xml")));
    SheetContent out;
    QXmlStreamReader r(part(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    int row = -1;
    int col = -1;
    QString type;
    auto cell = [&](int rr, int cc) -> QString& {
        while (out.rows.size() <= rr) {
            out.rows << QStringList();
            out.textFormat << QVector<bool>();
        }
        while (out.rows[rr].size() <= cc) {
            out.rows[rr] << QString();
            out.textFormat[rr] << false;
        }
        return out.rows[rr][cc];
    };
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == u"c") {
            std::tie(row, col) = cellRef(r.attributes().value(QLatin1String("r")));
            type = r.attributes().value(QLatin1String("t")).toString();
            cell(row, col);
            // A cell without an s attribute uses format 0; textFormat is true where its format's
            // number format id is 49.
            out.textFormat[row][col] = formats.value(r.attributes().value(QLatin1String("s")).toInt()) == 49;
        } else if (r.name() == u"t" || r.name() == u"v") {
            const QString v = r.readElementText();
            // Type "s" makes the value an index into the shared strings; any other value or inline
            // t text is taken as written.
            cell(row, col) = type == u"s" ? strings.value(v.toInt()) : v;
        }
    }
    // Rows as wide as the widest.
    qsizetype width = 0;
    for (const auto& rr : out.rows) width = std::max(width, rr.size());
    for (int i = 0; i < out.rows.size(); ++i)
        if (width > 0) cell(i, int(width) - 1);
    return out;
}
