/*
 * Turns a workbook file into a Sheet of cell texts. read picks the .xls, .ods or .xlsx reader from
 * the file's leading bytes and zip entries. Cells gathers cells as a reader finds them; it keeps
 * only cells with text, caps their count, rows and length, and at the end lays out the kept
 * columns by heading. A number becomes text through numberText (15 significant digits, no
 * exponent), or through formattedNumber when its format code only pads, groups, fixes decimals or
 * shows a date or time. encode and decode carry a finished Sheet between processes as a tagged
 * QDataStream.
 */
#include "tools/Workbook.h"

#include "tools/WorkbookCells.h"

#include <QDataStream>
#include <QDate>
#include <QRegularExpression>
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
// isCompoundFile compares these 8 bytes with the start of a file; the array's terminating zero is
// not part of the comparison.
constexpr char kCompoundFileMagic[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
}  // namespace

// Positions out of range and empty texts are dropped without a word and are not counted. Every
// other call is counted, including one that overwrites a cell already set, so kMaxCells bounds
// calls rather than distinct cells.
void Cells::set(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns || text.isEmpty()) return;
    if (++count_ > kMaxCells) throw Error(QStringLiteral("工作表的单元格过多"));
    auto r = rows_.find(row);
    if (r == rows_.end()) {
        // Checked before a new row is added, so the heading row plus maxRows rows pass. With
        // maxRows 2, the third row still sees size 2 and is added; the fourth sees 3 > 2 and
        // throws.
        if (qint64(rows_.size()) > limits_.maxRows)
            throw Error(QStringLiteral("工作表的资料超过%1行，请分成几个文件导入").arg(limits_.maxRows));
        r = rows_.emplace(row, std::map<int, QString>()).first;
    }
    // A text cut here keeps maxText + 1 characters, so a later length check still finds it too
    // long. With maxText 5, "abcdefgh" is stored as "abcdef". A second write to the same cell
    // replaces the first.
    r->second[col] = text.size() > limits_.maxText ? text.left(limits_.maxText + 1) : text;
}

void Cells::setNumber(int row, int col, double value, const QString& shown)
{
    set(row, col, shown.isEmpty() ? numberText(value) : shown);
    // Repeats set's range check, because set drops an out-of-range cell silently and that cell
    // must not be marked inexact.
    if (inexactNumber(value) && row >= 0 && col >= 0 && row < kMaxRows && col < kMaxColumns)
        inexact_.append({row, col});
}

Sheet Cells::sheet() const
{
    Sheet out;
    if (rows_.empty()) return out;
    // The first row holds the headings: only the first column of each one wanted is kept.
    QVector<int> kept;  // sheet columns, left to right
    // The heading row is the first row in rows_, which is the lowest row holding any text and not
    // necessarily sheet row 1. Headings are matched after trimming, with case kept. Columns are
    // kept in sheet order, not in the order of the list.
    if (!limits_.headings.isEmpty()) {
        QStringList seen;
        for (const auto& [col, text] : rows_.begin()->second) {
            const QString heading = text.trimmed();
            if (limits_.headings.contains(heading) && !seen.contains(heading)) {
                seen << heading;
                kept << col;
            }
        }
    }
    // Maps a sheet column to its place in the output row: the column itself without headings,
    // otherwise its index in kept, or -1 when it is dropped. If headings match columns 2 and 5,
    // column 5 lands at place 1.
    auto place = [&](int col) { return limits_.headings.isEmpty() ? col : int(kept.indexOf(col)); };
    for (const auto& [row, cols] : rows_) {
        QStringList cells;
        for (const auto& [col, text] : cols) {
            const int at = place(col);
            if (at < 0) continue;
            while (cells.size() < at) cells.append(QString());
            cells.append(text);
        }
        // A row whose every cell is in a dropped column is left out entirely, along with its row
        // number.
        if (cells.isEmpty()) continue;
        out.rows.append(cells);
        out.rowNumbers.append(row + 1);
    }
    // Marks are moved to output places and marks in dropped columns are removed. The row stays the
    // 0-based sheet row, not an index into rows.
    for (const CellRef& c : inexact_)
        if (place(c.col) >= 0) out.inexact.append({c.row, place(c.col)});
    return out;
}

// Asks for 14 - magnitude decimals, which gives 15 significant digits, then trims trailing zeros.
// 1234.5 has magnitude 3, so 11 places give "1234.50000000000", trimmed to "1234.5". 1e20 clamps
// to 0 places and is written with all 21 digits. A non-finite value gives an empty text, which
// Cells::set drops.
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
    // A negative value too small to show within 340 decimals rounds to "-0".
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

// From 1e15 on, a value has 16 or more integer digits.
bool inexactNumber(double value) { return std::isfinite(value) && std::fabs(value) >= 1e15; }

namespace {

// The sections of a format code and its parts outside quotes and escapes.
QStringList sections(const QString& code)
{
    // Starting with one empty section means an empty code still yields one section. A backslash
    // keeps its next character in the current section, so an escaped ';' does not split it. For
    // example, '#,##0;"a;b"' gives '#,##0' and '"a;b"', with the quotes kept.
    QStringList out{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < code.size()) {
            out.last() += c;
            out.last() += code[++i];
            continue;
        }
        if (!quoted && c == u';')
            out.append(QString());
        else
            out.last() += c;
    }
    return out;
}

// The code with literals (quoted, escaped, or the blank and fill marks), colours,
// conditions and locales left out; currency and elapsed-time brackets are kept.
QString bare(const QString& section, bool* literals)
{
    // literals is set by non-empty quoted text and by '\', '_' or '*', each together with the
    // character it marks. Brackets that hold elapsed h/m/s are kept in lower case, and a currency
    // bracket becomes "[$]". Every other bracket is dropped: colours, conditions and "[$-"
    // locales. For example, "[Red]#,##0.00" gives "#,##0.00" and "[$USD]0" gives "[$]0".
    QString out;
    *literals = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            *literals = *literals || end > i + 1;
            // An unclosed quote or bracket runs to the end of the section.
            i = end < 0 ? section.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            *literals = true;
            ++i;
        } else if (c == u'[') {
            const qsizetype end = section.indexOf(u']', i);
            const QString inside = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
            const QString lower = inside.toLower();
            if (lower == QLatin1String("h") || lower == QLatin1String("hh") || lower == QLatin1String("m") ||
                lower == QLatin1String("mm") || lower == QLatin1String("s") || lower == QLatin1String("ss"))
                out += u'[' + lower + u']';
            else if (inside.startsWith(u'$') && !inside.startsWith(QLatin1String("$-")))
                out += QStringLiteral("[$]");  // a currency sign
            i = end < 0 ? section.size() : end;
        } else {
            out += c;
        }
    }
    return out;
}

// Decimal digits rounded half up to places after the point.
QString roundDigits(const QString& digits, int places)
{
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Rounds half up on the digit string and carries through nines. For "9.995" to 2 places, the
    // digit after the cut is '5', so "999" becomes "000", then "1000", giving whole "10" and
    // fraction "00": "10.00". With 0 places, "2.5" gives "3".
    if (fraction.size() > places) {
        const bool up = fraction[places] >= u'5';
        fraction.truncate(places);
        if (up) {
            QString all = whole + fraction;
            qsizetype i = all.size() - 1;
            for (; i >= 0 && all[i] == u'9'; --i) all[i] = u'0';
            if (i < 0)
                all.prepend(u'1');
            else
                all[i] = QChar(all[i].unicode() + 1);
            whole = all.left(all.size() - places);
            fraction = all.right(places);
        }
    }
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

// A code of digit places only: "000000", "#,##0", "0.00", "#,##0.0#".
QString digitsFormat(double value, const QString& code)
{
    static const QRegularExpression simple(QStringLiteral("^([0#?,]*[0#?])?(\\.[0#?]*)?$"));
    // Only 0, # and ? places, commas between them and one point are accepted. A trailing comma,
    // which scales, fails the pattern, and so does anything else; the empty result tells
    // formattedNumber to fall back to numberText. '?' counts toward the places but pads like '#',
    // with no space.
    if (code.isEmpty() || !simple.match(code).hasMatch()) return {};
    const qsizetype point = code.indexOf(u'.');
    const QString whole = point < 0 ? code : code.left(point);
    const QString fraction = point < 0 ? QString() : code.mid(point + 1);
    const int minWhole = int(whole.count(u'0'));
    const int minPlaces = int(fraction.count(u'0'));
    const int places = int(fraction.size());
    const bool grouped = whole.contains(u',');
    // For 1234.567 under "#,##0.0#": 2 places and 1 minimum decimal give "1234.57", shown as
    // "1,234.57". 1234 gets its zero padded in, giving "1,234.0".
    const QString rounded = roundDigits(numberText(std::fabs(value)), places);
    const qsizetype p = rounded.indexOf(u'.');
    QString intPart = p < 0 ? rounded : rounded.left(p);
    QString frac = p < 0 ? QString() : rounded.mid(p + 1);
    while (frac.size() < minPlaces) frac += u'0';
    while (frac.size() > minPlaces && frac.endsWith(u'0')) frac.chop(1);
    // An integer part of 0 with no '0' place disappears: "#.00" shows 0.5 as ".50".
    if (intPart == QLatin1String("0") && minWhole == 0) intPart.clear();
    while (intPart.size() < minWhole) intPart.prepend(u'0');
    // Commas are inserted from the right every three digits: "1234567" becomes "1234,567", then
    // "1,234,567".
    if (grouped)
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, u',');
    QString out = intPart;
    if (point >= 0) out += u'.' + frac;
    // The minus is shown only when a nonzero digit remains, so -0.004 through "0.00" gives "0.00".
    const bool zero = !out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return value < 0 && !zero ? u'-' + out : out;
}

}  // namespace

QString builtinFormat(int id)
{
    // For dates and times only the kind of code matters, because formattedNumber writes every date
    // as yyyy-mm-dd and every time as hh:mm:ss whatever the code's order. Ids not listed, General
    // among them, return empty.
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/??");
    case 14: return QStringLiteral("yyyy-mm-dd");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("yyyy-mm-dd h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    // The ids that Chinese (PRC) installations give their own dates and times.
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 36:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 57:
    case 58: return QStringLiteral("yyyy-mm-dd");
    case 32:
    case 33:
    case 34:
    case 35:
    case 55:
    case 56: return QStringLiteral("h:mm:ss");
    default: return {};
    }
}

QString formattedNumber(double value, const QString& code, bool date1904)
{
    if (!std::isfinite(value) || code.isEmpty() || code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return numberText(value);
    const QStringList parts = sections(code);
    // Negative numbers and zero have sections of their own when given; only a first
    // section that serves them all is followed here.
    const bool own = (value < 0 && parts.size() >= 2) || (value == 0 && parts.size() >= 3);
    bool literals = false;
    const QString section = bare(parts.first(), &literals);
    // "general" is removed so that its letters are not taken as date marks.
    const QString lower = section.toLower().remove(QLatin1String("general"));

    bool hasDate = false, hasTime = false;
    const bool elapsed = lower.contains(QLatin1String("[h")) || lower.contains(QLatin1String("[m")) ||
                         lower.contains(QLatin1String("[s"));
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower[i];
        // An 'e' followed by a sign is a scientific exponent, not a date mark.
        const bool exponent = c == u'e' && i + 1 < lower.size() && (lower[i + 1] == u'+' || lower[i + 1] == u'-');
        if (c == u'y' || c == u'd' || (c == u'e' && !exponent) || c == u'b' || c == u'g')
            hasDate = true;
        else if (c == u'h' || c == u's')
            hasTime = true;
        else if (c == u'a' && (lower.mid(i, 5) == QLatin1String("am/pm") || lower.mid(i, 3) == QLatin1String("a/p")))
            hasTime = true;
    }
    // An 'm' means minutes only when an h, s or am/pm is present, otherwise months: "mm:ss" is a
    // time and "mmm-yy" is a date.
    if (lower.contains(u'm') && !hasTime) hasDate = true;
    if (lower.contains(QStringLiteral("上午/下午"))) hasTime = true;
    if (hasDate || hasTime) {
        // Values outside [0, 2958466) are not dates here and fall back to numberText.
        if (value < 0 || value >= 2958466) return numberText(value);
        qint64 days = qint64(std::floor(value));
        qint64 seconds = std::llround((value - double(days)) * 86400);
        // A fraction that rounds to a full day moves to the next day: 0.999999999 gives day 1 at
        // 00:00:00.
        if (seconds >= 86400) {
            ++days;
            seconds -= 86400;
        }
        QString date;
        if (hasDate) {
            // In the 1900 system, serial 0 has no date. With date1904, day 0 is 1904-01-01.
            if (days < 1 && !date1904) return numberText(value);
            if (!date1904 && days == 60) {
                date = QStringLiteral("1900-02-29");  // the day spreadsheets count that never was
            } else {
                // Serials below 60 count from 1899-12-31 and later ones from 1899-12-30, which
                // absorbs the counted day 60. So 1 gives 1900-01-01 and 61 gives 1900-03-01.
                const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, days < 60 ? 31 : 30);
                date = base.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
            }
        }
        // Elapsed codes add whole days to the hours, so 1.5 with "[h]:mm:ss" gives 36:00:00; other
        // codes drop the days. Seconds are always written, and AM/PM codes still give 24-hour
        // text.
        const qint64 hours = elapsed ? days * 24 + seconds / 3600 : seconds / 3600;
        const QString time = QStringLiteral("%1:%2:%3")
                                 .arg(hours, 2, 10, QChar(u'0'))
                                 .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                                 .arg(seconds % 60, 2, 10, QChar(u'0'));
        if (hasDate && hasTime) return date + u' ' + time;
        return hasDate ? date : time;
    }
    // A section for negatives that is the first with a minus before it shows the same.
    bool negativeLiterals = false;
    // Covers a pair such as "0.00;-0.00", where the second section is the first with a leading
    // minus and no literal. digitsFormat then adds the minus itself. "#,##0;(#,##0)" does not
    // qualify, and a zero with its own section never does.
    const bool minusFirst = own && value < 0 && parts.size() == 2 &&
                            bare(parts[1], &negativeLiterals) == u'-' + section && !negativeLiterals;
    if ((own && !minusFirst) || literals) return numberText(value);
    const QString shown = digitsFormat(value, section);
    return shown.isEmpty() ? numberText(value) : shown;
}

QString dateText(int year, int month, int day, int hour, int minute, double second)
{
    QString s = QStringLiteral("%1-%2-%3")
                    .arg(year, 4, 10, QChar(u'0'))
                    .arg(month, 2, 10, QChar(u'0'))
                    .arg(day, 2, 10, QChar(u'0'));
    // The time is appended only when some part of it is nonzero. Seconds are truncated, so 59.9
    // gives 59.
    if (hour || minute || second > 0)
        s += QStringLiteral(" %1:%2:%3")
                 .arg(hour, 2, 10, QChar(u'0'))
                 .arg(minute, 2, 10, QChar(u'0'))
                 .arg(int(second), 2, 10, QChar(u'0'));
    return s;
}

QString isoText(const QString& iso)
{
    static const QRegularExpression dateTime(
        QStringLiteral("^(-?\\d{4,})-(\\d\\d)-(\\d\\d)(?:[T "
                       "](\\d\\d):(\\d\\d)(?::(\\d\\d)(?:\\.\\d*)?)?)?(?:Z|[+-]\\d\\d:?\\d\\d)?$"));
    static const QRegularExpression duration(QStringLiteral("^PT(\\d+)H(\\d+)M(\\d+(?:\\.\\d*)?)S$"));
    const QString t = iso.trimmed();
    // Fractional seconds and a zone suffix are matched but ignored: "2024-01-02T03:04:05+08:00"
    // gives "2024-01-02 03:04:05".
    if (const auto m = dateTime.match(t); m.hasMatch()) {
        return dateText(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                        m.captured(5).toInt(), m.captured(6).toDouble());
    }
    // Seconds are rounded and hours are not capped at 24: "PT25H2M3.6S" gives "25:02:04".
    if (const auto m = duration.match(t); m.hasMatch()) {
        const qint64 seconds = m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 +
                               std::llround(m.captured(3).toDouble());
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600, 2, 10, QChar(u'0'))
            .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    }
    return {};
}

bool cellReference(std::string_view ref, int* row, int* col)
{
    // The sheet part ends at the last "!" or "." outside quotes.
    bool quoted = false;
    size_t start = 0;
    // Single quotes toggle, so a '!' or '.' inside a quoted sheet name does not end the sheet
    // part.
    for (size_t i = 0; i < ref.size(); ++i) {
        if (ref[i] == '\'')
            quoted = !quoted;
        else if (!quoted && (ref[i] == '!' || ref[i] == '.'))
            start = i + 1;
    }
    ref.remove_prefix(start);
    size_t i = 0;
    int c = 0, r = 0;
    auto skipDollar = [&] {
        if (i < ref.size() && ref[i] == '$') ++i;
    };
    skipDollar();
    // Letters count in base 26 with A as 1: "AB" gives 1*26+2 = 28, which is column 27. Reading
    // stops once the value passes the limit, so it cannot overflow; the leftover characters then
    // fail the end check.
    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])) && c <= kMaxColumns; ++i)
        c = c * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    skipDollar();
    for (; i < ref.size() && std::isdigit(static_cast<unsigned char>(ref[i])) && r <= kMaxRows; ++i)
        r = r * 10 + (ref[i] - '0');
    // Refuses a missing column or row, anything left after the digits, or values past the sheet
    // size.
    if (c == 0 || r == 0 || i != ref.size() || c > kMaxColumns || r > kMaxRows) return false;
    *row = r - 1;
    *col = c - 1;
    return true;
}

bool isCompoundFile(const QByteArray& content) { return content.startsWith(QByteArray(kCompoundFileMagic, 8)); }

Sheet read(const QString& path, const QString& sheetName, const Limits& limits)
{
    if (!QFileInfo(path).isFile()) throw Error(QStringLiteral("找不到文件 %1").arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("无法打开文件 %1").arg(path));
    // The size is checked before the whole file is read into memory.
    if (f.size() > kMaxFileSize) throw Error(QStringLiteral("文件过大"));
    const QByteArray content = f.readAll();
    // Compound files are tried first. A zip package holding content.xml is read as ODS even when
    // it also holds [Content_Types].xml.
    if (isCompoundFile(content)) return readXls(content, sheetName, limits);
    if (isZip(content)) {
        const Zip zip(content);
        if (zip.has(QStringLiteral("content.xml"))) return readOds(zip, sheetName, limits);
        if (zip.has(QStringLiteral("[Content_Types].xml"))) return readXlsx(zip, sheetName, limits);
    }
    throw Error(QStringLiteral("不是 Excel（.xls、.xlsx）或 ODS 工作簿"));
}

// Reads with default Limits: every column, up to maxRows rows.
Rows readSheet(const QString& path, const QString& sheetName) { return read(path, sheetName).rows; }

namespace {
constexpr quint32 kEncodingTag = 0x57425331;  // "WBS1"
}

QByteArray encode(const Sheet& sheet)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // The order of fields here must match decode exactly: tag, rows, row numbers, then the count
    // and its pairs.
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
    // Stops at the first stream error, so a damaged count cannot make the loop run on. A negative
    // count reads no pairs.
    for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        qint32 r = 0, c = 0;
        s >> r >> c;
        sheet.inexact.append({r, c});
    }
    // Anything wrong is refused: a wrong tag, a stream error, bytes left over, or a row-number
    // list whose length differs from the rows.
    if (tag != kEncodingTag || s.status() != QDataStream::Ok || !s.atEnd() ||
        sheet.rows.size() != sheet.rowNumbers.size())
        throw Error(QStringLiteral("读取程序的输出不完整"));
    return sheet;
}

}  // namespace Workbook
