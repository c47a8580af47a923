/*
 * Builds report layouts out of bands that are kept in print order. Each band holds named labels,
 * fields and page numbers placed in millimetres, and items are looked up by name across all bands.
 * A new Report starts with an A4 portrait page, 10 mm margins and a print font that falls back to
 * fonts carrying Chinese. band() creates bands on demand and sorts them by BandType, so callers
 * may add bands in any order. setText and setField throw a std::logic_error naming the report when
 * the item is missing or of the wrong kind, while text() returns an empty string.
 */
#include "tools/Report.h"

#include "data/TDM1.h"

#include <QPageSize>
#include <stdexcept>

namespace {
QFont defaultFont() { return Report::printFont(10.5); }

// Throws instead of ignoring a misspelt name, so a layout that sets an item it lacks fails at
// once; the message carries the report's object name.
[[noreturn]] void unknownItem(const QString& report, const QString& name)
{
    throw std::logic_error(QStringLiteral("report %1 has no item %2").arg(report, name).toStdString());
}
}  // namespace

ReportItem& ReportBand::addLabel(const QString& name, const QString& text, const QRectF& rect, Qt::Alignment align)
{
    ReportItem it;
    it.kind = ReportItem::Kind::Label;
    it.name = name;
    it.text = text;
    it.rect = rect;
    it.align = align;
    items.append(it);
    return items.last();
}

ReportItem& ReportBand::addField(const QString& name, const QString& field, const QRectF& rect, Qt::Alignment align)
{
    // Reuses addLabel so a field gets the same defaults; its text stays empty and is filled from
    // the row when the report is laid out.
    ReportItem& it = addLabel(name, QString(), rect, align);
    it.kind = ReportItem::Kind::Field;
    it.field = field;
    return it;
}

ReportItem& ReportBand::addPageNumber(const QString& name, const QString& prefix, const QRectF& rect,
                                      Qt::Alignment align)
{
    // The prefix is kept as the item's text, and layout appends the page number to it: prefix
    // "Page " on page 3 prints "Page 3".
    ReportItem& it = addLabel(name, prefix, rect, align);
    it.kind = ReportItem::Kind::PageNumber;
    return it;
}

ReportItem* ReportBand::item(const QString& name)
{
    // The first match wins; names are not checked for uniqueness, so a later item with the same
    // name is never found.
    for (auto& it : items)
        if (it.name == name) return &it;
    return nullptr;
}

// The const_cast only shares the lookup code; the non-const version changes nothing.
const ReportItem* ReportBand::item(const QString& name) const { return const_cast<ReportBand*>(this)->item(name); }

Report::Report(const QString& name, QObject* parent)
    : QObject(parent),
      page_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
      font_(defaultFont())
{
    setObjectName(name);
}

QFont Report::printFont(double pointSize, bool bold, const QString& family)
{
    QFont f;
    QStringList families;
    // The caller's family goes first; the fixed list after it lets Qt fall back to whichever
    // Chinese-capable font is installed.
    if (!family.isEmpty()) families << family;
    families << QStringLiteral("SimSun") << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC")
             << QStringLiteral("Noto Serif CJK SC");
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// For the default A4 page (210 mm wide) with 10 mm margins on each side, this is 190.
double Report::contentWidth() const { return page_.paintRect(QPageLayout::Millimeter).width(); }

ReportBand& Report::band(BandType type)
{
    for (auto& b : bands_)
        if (b.type == type) return b;
    ReportBand b;
    b.type = type;
    // Inserts before the first band of a later type, so bands_ stays in BandType order: adding
    // Detail to [Title, Summary] gives [Title, Detail, Summary]. The returned reference points
    // into bands_ and can move when another band is inserted.
    int at = 0;
    while (at < bands_.size() && bands_[at].type < type) ++at;
    bands_.insert(at, b);
    return bands_[at];
}

bool Report::hasBand(BandType type) const
{
    return std::any_of(bands_.cbegin(), bands_.cend(), [type](const ReportBand& b) { return b.type == type; });
}

void Report::removeBand(BandType type)
{
    bands_.erase(std::remove_if(bands_.begin(), bands_.end(), [type](const ReportBand& b) { return b.type == type; }),
                 bands_.end());
}

ReportItem* Report::item(const QString& name)
{
    // Bands are searched in print order, so a name used in two bands resolves to the earlier band.
    for (auto& b : bands_)
        if (ReportItem* it = b.item(name)) return it;
    return nullptr;
}

const ReportItem* Report::item(const QString& name) const { return const_cast<Report*>(this)->item(name); }

void Report::setText(const QString& name, const QString& text)
{
    ReportItem* it = item(name);
    // Labels and page numbers accept text (for a page number it is the prefix); a field or an
    // unknown name throws.
    if (!it || it->kind == ReportItem::Kind::Field) unknownItem(objectName(), name);
    it->text = text;
}

QString Report::text(const QString& name) const
{
    const ReportItem* it = item(name);
    return it ? it->text : QString();
}

void Report::setField(const QString& name, const QString& field)
{
    ReportItem* it = item(name);
    // Only a Field item can be given a dataset column.
    if (!it || it->kind != ReportItem::Kind::Field) unknownItem(objectName(), name);
    it->field = field;
}

// QRLdw must already exist, normally from addHeading; otherwise setText throws.
void Report::setHeading(const QString& title) { setText(QStringLiteral("QRLdw"), DM1->printHeading() + title); }

ReportItem& Report::addHeading(BandType type, double top, double height, const QFont& font)
{
    // The label spans x 0 to the full content width, so AlignCenter centres it across the page.
    ReportItem& it = band(type).addLabel(QStringLiteral("QRLdw"), QString(), QRectF(0, top, contentWidth(), height),
                                         Qt::AlignCenter);
    it.font = font;
    // hasFont makes layout use this font instead of the report's font.
    it.hasFont = true;
    return it;
}
